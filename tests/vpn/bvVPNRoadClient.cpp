// The VPN service in a process of its own, for the road tests: run inside the
// client network namespace and a private mount namespace, it mounts an empty /run
// and the test's own file as /etc/resolv.conf (so client.up/client.down never touch
// the machine's; it refuses to run when any thread is outside that namespace), then takes line commands on standard input and reports
// events and every log line on descriptor 3.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>
#include <log4cxx/appenderskeleton.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include "components/core/bvAIAppInfo.h"
#include "components/core/thread/bvCORProgramEnd.h"
#include "vpn/bvVPNDaemonLock.h"
#include "vpn/bvVPNService.h"

namespace {

std::mutex g_outputMutex;

void emit(const std::string& line)
{
    std::lock_guard<std::mutex> lock(g_outputMutex);
    const std::string data = line + "\n";
    (void)!::write(3, data.data(), data.size());
}

class ChannelAppender : public log4cxx::AppenderSkeleton
{
public:
    void close() override {}
    bool requiresLayout() const override { return false; }

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        std::string message = event->getRenderedMessage();
        for (char& c : message)
            if (c == '\n') c = ' ';
        emit("LOG " + event->getLevel()->toString() + " " + event->getLoggerName() + " " + message);
    }
};

bool allThreadsShareMyMountNamespace()
{
    char parents[64] = {};
    const std::string parent = "/proc/" + std::to_string(::getppid()) + "/ns/mnt";
    if (::readlink(parent.c_str(), parents, sizeof parents - 1) < 0) return false;
    char mine[64] = {};
    if (::readlink("/proc/self/ns/mnt", mine, sizeof mine - 1) < 0) return false;
    if (std::string(parents) == mine) return false;  // still in the test's (the machine's) namespace
    for (const auto& task : boost::filesystem::directory_iterator("/proc/self/task")) {
        char theirs[64] = {};
        if (::readlink((task.path() / "ns" / "mnt").c_str(), theirs, sizeof theirs - 1) < 0) return false;
        if (std::string(theirs) != mine) return false;
    }
    return true;
}

// Started through `unshare --mount`, so every thread of the process (the worker
// pool starts before main) already shares the new mount namespace; the mounts here
// are seen by all of them and by OpenVPN and its scripts.
bool privateMounts(const std::string& resolvConf)
{
    if (!allThreadsShareMyMountNamespace()) return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (::mount("tmpfs", "/run", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0) return false;
    return ::mount(resolvConf.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
}

// "udp:198.18.0.1:1194"
bvNET::Endpoint parseEndpoint(const std::string& text)
{
    const std::size_t a = text.find(':');
    const std::size_t b = text.rfind(':');
    const bvNET::IPProtocol::Code proto = text.substr(0, a) == "udp" ? bvNET::IPProtocol::UDP : bvNET::IPProtocol::TCP;
    return bvNET::Endpoint(bvNET::IPv4Address::fromString(text.substr(a + 1, b - a - 1)), std::stoi(text.substr(b + 1)),
                           proto);
}

}  // namespace

static int runProgram(int argc, char** argv)
{
    if (argc < 5) return 2;
    auto root = log4cxx::Logger::getRootLogger();
    root->setLevel(log4cxx::Level::getDebug());
    root->addAppender(std::make_shared<ChannelAppender>());
    if (!privateMounts(argv[4])) {
        emit("EV error private mounts");
        return 3;
    }
    bvAI::AppInfo info("bv0212", "com.brevanto.TarrokService", BV_VERSION);
    bvAI::AppInfo::setDefault(info);

    bvVPN::HelperSettings settings = bvVPN::HelperSettings::defaults();
    settings.dataFolder = argv[1];
    settings.connectionFolder = argv[2];
    settings.dropFolder = argv[3];
    settings.mutexName = "bvroad" + std::to_string(::getpid());

    // The test's own lock, removed again at the end.
    struct RemoveLock
    {
        boost::filesystem::path file;
        ~RemoveLock() { ::unlink(file.c_str()); }
    } removeLock{bvVPN::DaemonLock::fileFor(settings.lockFolder, settings.mutexName)};
    std::unique_ptr<bvVPN::Service> service;
    // "settings <attempt limit ms> <stop limit ms>" makes a new service with them.
    const auto makeService = [&] {
        service.reset();
        service = std::make_unique<bvVPN::Service>(settings);
        service->sigConnected().connect([](const bvNET::Endpoint& e) { emit("EV connected " + e.toString()); });
        service->sigDisconnected().connect([] { emit("EV disconnected"); });
        service->sigReconnecting().connect([] { emit("EV reconnecting"); });
        service->sigStopped().connect([] { emit("EV stopped"); });
        service->sigAuthFailed().connect([] { emit("EV authfailed"); });
        service->sigFatalError().connect([](const std::string& text) { emit("EV fatal " + text); });
    };
    makeService();
    emit("EV ready");

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "start") {
            std::string user, password, endpoint;
            in >> user >> password;
            std::vector<bvNET::Endpoint> remotes;
            while (in >> endpoint) remotes.push_back(parseEndpoint(endpoint));
            // Started by this process's user, whose drop folder holds the cipher settings.
            service->start(bvVPN::User(bvVPN::User::UserID(user), bvVPN::User::Password(password)), remotes,
                           boost::make_shared<bvAI::AppInfo>(info), bvVPN::TunnelOwner{::geteuid(), ::getegid()});
        } else if (command == "stop") {
            service->stop();
        } else if (command == "cancel") {
            service->cancel();
        } else if (command == "settings") {
            in >> settings.attemptLimitMs >> settings.stopLimitMs;
            makeService();
        }
        emit("EV returned " + command);
    }
    // Input closed: leave nothing running behind.
    service->cancel();
    emit("EV exit");
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
