// Test child started by systemd-socket-activate: serves the socket handed over
// and answers every body with "<listening path>|<body>". Exits 0 when its last
// client leaves, 2 when no socket was handed over, 3 after 20 s.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "components/core/thread/bvCORProgramEnd.h"
#include "components/ipc/bvIPCMessageServer.h"
#include "components/ipc/bvIPCSocketActivation.h"
#include "tests/support/bvTestOwnGroup.h"

int main()
{
    std::string failure;
    const int fd = bvIPC::activatedListeningSocket("MasterSocket", failure);
    if (fd < 0) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 2;
    }
    sockaddr_un address{};
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string path = address.sun_path;

    boost::asio::io_context io;
    bvIPC::MessageServer server(io);
    // Its client is the test, run as the same user: root is served whatever the
    // group, a user through the group it runs in.
    if (::geteuid() != 0)
        server.setAuthorisedGroup(bvTest::ownGroupName());
    server.sigMessageReceived().connect([&](bvIPC::MessageServer::ClientID id, const std::string& body) {
        server.sendMessage(id, path + "|" + body);
    });
    server.sigClientDisconnected().connect([&](bvIPC::MessageServer::ClientID) {
        if (server.numClients() == 0)
            io.stop();
    });
    server.startWithListeningSocket(fd);

    int status = 0;
    boost::asio::steady_timer deadline(io, std::chrono::seconds(20));
    deadline.async_wait([&](const boost::system::error_code& error) {
        if (!error) {
            status = 3;
            io.stop();
        }
    });
    io.run();
    return bvCOR::finishBeforeExit(status);
}
