/*
 * Connects the two ends to the helper's socket: the helper takes the listening socket systemd
 * handed over through socket activation and starts its server on it, while the client connects to
 * the fixed socket path. listenWithService logs which check-in step failed, plus a FATAL line
 * whenever the server did not start.
 */
#include "application/bvAPPServiceConnection.h"

#include <systemd/sd-daemon.h>

#include <cerrno>

#include <boost/system/system_error.hpp>

#include "application/bvAPPInitLogging.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "components/ipc/bvIPCMessageServer.h"
#include "components/ipc/bvIPCSocketActivation.h"

namespace bvAPP {

std::string privilegedHelperName()
{
    return "com.brevanto.TarrokService";
}

bool listenWithService(bvIPC::MessageServer& server)
{
    // What was handed over decides which check-in step failed.
    const int handedOver = sd_listen_fds(0);
    std::string failure;
    // Looked up by the unit's descriptor name; negative when no such socket was handed over.
    const int socket = bvIPC::activatedListeningSocket(kSocketDictionaryKey, failure);
    bool started = false;
    if (handedOver < 0) {
        // sd_listen_fds returns a negative errno on failure, so the negation logs it as a positive
        // number.
        BV_LOG_ERROR(getLogger(), "Could not retrieve check-in response: " << -handedOver << ".");
    } else if (handedOver == 0) {
        BV_LOG_ERROR(getLogger(), "Could not get the array of socket descriptors: " << ENOENT << ".");
    } else if (socket < 0) {
        BV_LOG_ERROR(getLogger(), "Could not get the socket data array entry: Type mismatch.");
    } else {
        try {
            server.startWithListeningSocket(socket);
            started = true;
        } catch (const boost::system::system_error& error) {
            BV_LOG_ERROR(getLogger(), "Check-in failed: " << error.code().value() << ".");
        }
    }
    if (!started)
        BV_LOG_FATAL(getLogger(), "Unable to get listening socket. Application will now close.");
    return started;
}

void connectToService(bvIPC::MessageClient& client)
{
    client.connectLocal(kServiceSocketPath);
}

}  // namespace bvAPP
