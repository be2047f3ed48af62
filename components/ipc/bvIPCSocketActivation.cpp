/*
 * Picks the listening Unix stream socket passed by socket activation: the descriptor whose name
 * matches, else the first, checked for its kind before it is returned.
 */
#include "components/ipc/bvIPCSocketActivation.h"

#include <sys/socket.h>
#include <systemd/sd-daemon.h>

#include <cstdlib>
#include <cstring>

namespace bvIPC {

int activatedListeningSocket(const std::string& name, std::string& failure)
{
    char** names = nullptr;
    // The 1 makes libsystemd unset the activation variables; a negative count is a negated errno.
    const int count = sd_listen_fds_with_names(1, &names);
    if (count < 0) {
        failure = std::string("Reading the activation descriptors failed: ") + std::strerror(-count);
        return -1;
    }
    // Without a name match the first passed descriptor stays chosen; with none passed it stays -1.
    int chosen = count > 0 ? SD_LISTEN_FDS_START : -1;
    for (int i = 0; i < count; ++i) {
        if (names && names[i] && name == names[i]) {
            chosen = SD_LISTEN_FDS_START + i;
            break;
        }
    }
    if (names) {
        for (int i = 0; i < count; ++i)
            std::free(names[i]);
        std::free(names);
    }
    if (chosen < 0) {
        failure = "No socket was handed over by socket activation.";
        return -1;
    }
    if (sd_is_socket_unix(chosen, SOCK_STREAM, 1, nullptr, 0) <= 0) {
        failure = "The socket handed over is not a listening Unix stream socket.";
        return -1;
    }
    return chosen;
}

}  // namespace bvIPC
