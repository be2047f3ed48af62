// Round trip of a 300-byte frame between two processes over a Unix socket,
// through the message client and server, next to a bare Unix-socket ping-pong
// of the same size, measured in alternating rounds; and how many frames per
// second one client can push.
// Prints figures; run by hand.
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include "components/core/thread/bvCORProgramEnd.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "components/ipc/bvIPCMessageServer.h"

namespace {

constexpr size_t kFrameBody = 300;
constexpr int kRoundTrips = 4000;
constexpr int kRounds = 9;
constexpr int kPushed = 100000;

using Clock = std::chrono::steady_clock;

// Message server child: echoes bodies that begin with 'P'; counts the others
// and answers "Q" with their count.
void runFramedEcho(const std::string& path)
{
    boost::asio::io_context io;
    bvIPC::MessageServer server(io);
    long counted = 0;
    server.sigMessageReceived().connect([&](bvIPC::MessageServer::ClientID id, const std::string& body) {
        if (body[0] == 'P')
            server.sendMessage(id, body);
        else if (body[0] == 'Q')
            server.sendMessage(id, std::to_string(counted));
        else
            ++counted;
    });
    server.sigClientDisconnected().connect([&](bvIPC::MessageServer::ClientID) { io.stop(); });
    server.startLocal(path);
    io.run();
}

int listenOn(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 1) != 0) {
        std::perror("listen");
        std::exit(1);
    }
    return fd;
}

int connectTo(const std::string& path)
{
    for (int attempt = 0; attempt < 500; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            return fd;
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::fprintf(stderr, "cannot connect to %s\n", path.c_str());
    std::exit(1);
}

bool readExactly(int fd, char* buffer, size_t n)
{
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, buffer + got, n - got);
        if (r <= 0)
            return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

// Bare child: sends back every 300 bytes it reads.
void runBareEcho(int listener)
{
    const int fd = ::accept(listener, nullptr, nullptr);
    char buffer[kFrameBody];
    while (readExactly(fd, buffer, sizeof(buffer)))
        if (::write(fd, buffer, sizeof(buffer)) != static_cast<ssize_t>(sizeof(buffer)))
            break;
}

pid_t spawn(const std::function<void()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    return pid;
}

// Round trips on a connected bare socket; the mean in microseconds.
double bareRoundTripMicros(int fd, int roundTrips)
{
    char buffer[kFrameBody];
    std::memset(buffer, 'P', sizeof(buffer));
    const auto start = Clock::now();
    for (int i = 0; i < roundTrips; ++i) {
        if (::write(fd, buffer, sizeof(buffer)) != static_cast<ssize_t>(sizeof(buffer)) ||
            !readExactly(fd, buffer, sizeof(buffer))) {
            std::fprintf(stderr, "bare ping-pong failed\n");
            std::exit(1);
        }
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / roundTrips;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct FramedFigures
{
    double roundTripMicros;
    double bareRoundTripMicros;
    double framesPerSecond;
};

// Alternates rounds of framed and bare round trips, so that both see the same
// load of the machine, then measures how fast one client pushes frames.
FramedFigures framedFigures(const std::string& path, int bareFd)
{
    for (int attempt = 0; attempt < 500 && ::access(path.c_str(), F_OK) != 0; ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    boost::asio::io_context io;
    bvIPC::MessageClient client(io);
    bool connected = false;
    std::string reply;
    bool replied = false;
    client.sigConnected().connect([&] { connected = true; });
    client.sigConnectFailed().connect([&](const std::string& reason, const boost::system::error_code&) {
        std::fprintf(stderr, "connect failed: %s\n", reason.c_str());
        std::exit(1);
    });
    client.sigMessageReceived().connect([&](const std::string& body) {
        reply = body;
        replied = true;
    });
    client.connectLocal(path);
    while (!connected)
        io.run_one();

    const auto waitReply = [&] {
        while (!replied)
            io.run_one();
        replied = false;
    };

    const std::string ping(kFrameBody, 'P');
    std::vector<double> framed;
    std::vector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < kRoundTrips; ++i) {
            client.sendMessage(ping);
            waitReply();
        }
        framed.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kRoundTrips);
        bare.push_back(bareRoundTripMicros(bareFd, kRoundTrips));
    }

    const std::string data(kFrameBody, 'D');
    const auto pushStart = Clock::now();
    // A session gives up on a peer that leaves over 1 MiB unread: the client waits
    // for the server's count after every 1000 frames.
    for (int i = 1; i <= kPushed; ++i) {
        client.sendMessage(data);
        if (i % 1000 == 0 || i == kPushed) {
            client.sendMessage("Q");
            waitReply();
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - pushStart).count();
    if (reply != std::to_string(kPushed))
        std::fprintf(stderr, "server counted %s of %d frames\n", reply.c_str(), kPushed);
    client.disconnect();
    return {median(framed), median(bare), kPushed / seconds};
}

}  // namespace

static int runProgram()
{
    // Figures only: the session's own log lines would cost time and clutter the output.
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getOff());
    char dirTemplate[] = "/tmp/bvipc-bench-XXXXXX";
    const std::string dir = ::mkdtemp(dirTemplate);
    const std::string framedPath = dir + "/framed.sock";
    const std::string barePath = dir + "/bare.sock";

    const int bareListener = listenOn(barePath);
    const pid_t bareChild = spawn([&] { runBareEcho(bareListener); });
    ::close(bareListener);
    const pid_t framedChild = spawn([&] { runFramedEcho(framedPath); });

    const int bareFd = connectTo(barePath);
    const FramedFigures framed = framedFigures(framedPath, bareFd);
    const double bare = framed.bareRoundTripMicros;
    ::close(bareFd);

    ::kill(bareChild, SIGTERM);
    ::kill(framedChild, SIGTERM);
    ::waitpid(bareChild, nullptr, 0);
    ::waitpid(framedChild, nullptr, 0);
    ::unlink(framedPath.c_str());
    ::unlink(barePath.c_str());
    ::rmdir(dir.c_str());

    std::printf("300-byte round trip, two processes, Unix socket (median of %d alternating rounds of %d)\n",
                kRounds, kRoundTrips);
    std::printf("  message client/server: %8.2f us\n", framed.roundTripMicros);
    std::printf("  bare socket ping-pong: %8.2f us\n", bare);
    std::printf("  ratio framed / bare:   %8.2f\n", framed.roundTripMicros / bare);
    std::printf("frames one client pushes (300 bytes, %d frames): %.0f frames/s\n", kPushed,
                framed.framesPerSecond);
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main()
{
    return bvCOR::finishBeforeExit(runProgram());
}
