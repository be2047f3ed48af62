// Feeds arbitrary sequences of lines from "OpenVPN" to the management interface's
// line handling, as the line server would deliver them on a connected session.
//
// Input: one control byte, then lines separated by CR LF (the line server's split).
// Control bits: 0 no user name, 1 no password, 2 a password with a line break,
// 3-5 queue "version", "log off", "signal SIGUSR1" before the lines, 6 stop halfway.
//
// Checked besides the sanitizers: the password never reaches the log, and once the
// connection ends every queued command has fulfilled its promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include "openvpn/bvOVPNManagementInterfaceImpl.h"

namespace {

const std::string kSecretPart = "Zq7-secret";
const std::string kPassword = "fuzz-pass\"word " + kSecretPart;
const std::string kPasswordWithBreak = "fuzz-pass\r\n" + kSecretPart;
// Lines from the input may be logged; a password part that the input itself holds
// proves nothing.
bool g_inputHoldsSecret = false;

// Aborts the run when a logged message holds the password.
class SecretWatch : public log4cxx::AppenderSkeleton
{
public:
    void close() override {}
    bool requiresLayout() const override { return false; }

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        if (!g_inputHoldsSecret && event->getRenderedMessage().find(kSecretPart) != std::string::npos)
            std::abort();
    }
};

void installSecretWatch()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    auto root = log4cxx::Logger::getRootLogger();
    root->setLevel(log4cxx::Level::getTrace());
    root->addAppender(std::make_shared<SecretWatch>());
}

template <typename P>
void requireFulfilled(const P& promise)
{
    if (!promise->get_future().is_ready()) std::abort();
}

void runPosted(bvOVPN::ManagementInterface::Impl& impl)
{
    impl.ioService.restart();
    impl.ioService.poll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    installSecretWatch();
    if (size == 0) return 0;
    const uint8_t control = data[0];
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    g_inputHoldsSecret = input.find(kSecretPart) != std::string::npos;

    const std::string username = (control & 1) ? "" : "device 0001";
    const std::string password = (control & 2) ? "" : (control & 4) ? kPasswordWithBreak : kPassword;

    bvOVPN::ManagementInterface::Impl impl;
    impl.registerHandler("PASSWORD", [&](const std::string& text) {
        impl.onPasswordReceived(text, username, password);
    });

    std::vector<bvOVPN::ManagementInterface::BoolPromise> boolPromises;
    bvOVPN::ManagementInterface::VersionPromise versionPromise;
    if (control & 8) versionPromise = impl.version();
    if (control & 16) boolPromises.push_back(impl.enableLogging(false));
    if (control & 32) boolPromises.push_back(impl.signal(bvOVPN::Model::Signal::SigUsr1));

    impl.onClientConnected();
    runPosted(impl);

    std::vector<std::string> lines;
    size_t from = 0;
    for (;;) {
        size_t end = input.find("\r\n", from);
        if (end == std::string::npos) break;  // an unterminated tail is never delivered
        lines.push_back(input.substr(from, end - from));
        from = end + 2;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if ((control & 64) && i == lines.size() / 2) impl.stop();
        impl.onLineRead(lines[i]);
        runPosted(impl);
    }

    impl.onClientDisconnected();
    runPosted(impl);
    if (versionPromise) requireFulfilled(versionPromise);
    for (const auto& promise : boolPromises) requireFulfilled(promise);
    return 0;
}
