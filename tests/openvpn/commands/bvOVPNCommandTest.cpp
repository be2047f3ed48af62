/*
 * Checks the management commands one at a time, without any connection. It covers the line each
 * command writes, how credentials are quoted and which ones may be sent at all, and how a command
 * reads the reply lines passed to acceptLine. It also covers what a command logs on an error and
 * how cancel completes it. Each result is read through the command's promise and turned into text
 * by outcome, so one table of cases can compare pending, true, false and exception results alike.
 */
#include <functional>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "openvpn/commands/bvOVPNCredential.h"
#include "openvpn/commands/bvOVPNEnableLoggingCommand.h"
#include "openvpn/commands/bvOVPNEnableStateCommand.h"
#include "openvpn/commands/bvOVPNPasswordCommand.h"
#include "openvpn/commands/bvOVPNQuitCommand.h"
#include "openvpn/commands/bvOVPNSignalCommand.h"
#include "openvpn/commands/bvOVPNUsernameCommand.h"
#include "openvpn/commands/bvOVPNVersionCommand.h"
#include "tests/support/bvTestLogCapture.h"

using namespace bvOVPN::Command;
using bvOVPN::Model::Exception;
namespace Model = bvOVPN::Model;

namespace {

// One table row: a factory that builds a fresh command and the exact line that command must write.
struct LineCase
{
    std::function<boost::shared_ptr<BaseCommand>()> make;
    const char* line;
};

// Builds a factory that captures the constructor arguments by value, so the table can hold
// commands of different types behind one std::function and construct each one only when its row is
// checked.
template <typename T, typename... A>
std::function<boost::shared_ptr<BaseCommand>()> make(A... args)
{
    return [=] { return boost::make_shared<T>(args...); };
}

// What the promise of a command holds: "true"/"false", or the exception's text.
template <typename P>
std::string outcome(const P& promise)
{
    auto future = promise->get_future();
    if (!future.is_ready()) return "<pending>";
    try {
        std::ostringstream out;
        out << std::boolalpha << future.get();
        return out.str();
    } catch (const Exception& e) {
        return std::string("exception ") + e.what();
    }
}

// This non-template overload is chosen for Version promises, because a Version is not printable
// through the template. It gives the two parsed fields as "openvpn / management", for example "x /
// 1".
std::string outcome(const boost::shared_ptr<boost::promise<bvOVPN::Model::Version> >& promise)
{
    auto future = promise->get_future();
    if (!future.is_ready()) return "<pending>";
    try {
        auto version = future.get();
        return version.openVPNVersion() + " / " + std::to_string(version.managementVersion());
    } catch (const Exception& e) {
        return std::string("exception ") + e.what();
    }
}

}  // namespace

TEST(ManagementCommand, EachCommandWritesItsLine)
{
    // The row with value 7 shows that a signal value outside the four named ones still writes
    // "signal " followed by an empty name.
    const LineCase cases[] = {
        {make<EnableLogging>(true), "log on"},
        {make<EnableLogging>(false), "log off"},
        {make<EnableState>(true), "state on"},
        {make<EnableState>(false), "state off"},
        {make<bvOVPN::Command::Signal>(Model::Signal::SigHup), "signal SIGHUP"},
        {make<bvOVPN::Command::Signal>(Model::Signal::SigTerm), "signal SIGTERM"},
        {make<bvOVPN::Command::Signal>(Model::Signal::SigUsr1), "signal SIGUSR1"},
        {make<bvOVPN::Command::Signal>(Model::Signal::SigUsr2), "signal SIGUSR2"},
        {make<bvOVPN::Command::Signal>(static_cast<Model::Signal::Value>(7)), "signal "},
        {make<Username>(std::string("device-4711")), "username 'Auth' device-4711"},
        {make<Password>(std::string("s3cr3t!$")), "password 'Auth' s3cr3t!$"},
        {make<Quit>(), "quit"},
        {make<Version>(), "version"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.line, c.make()->command());
}

// A value is quoted only when it holds a blank or tab, or begins with '#', ';' or a single quote.
// Inside quotes, '"' and '\' are escaped with a backslash. Trace: say "hi" becomes "say \"hi\"". A
// '#', ';' or single quote that is not the first byte leaves the value bare.
TEST(ManagementCommand, CredentialsAreQuotedOnlyWhereOpenVPNWouldReadThemDifferently)
{
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"with#inside;and'quote", "with#inside;and'quote"},
        {"a b", "\"a b\""},
        {"tab\there", "\"tab\there\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"#starts-comment", "\"#starts-comment\""},
        {";starts-comment", "\";starts-comment\""},
        {"'single", "\"'single\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string("username 'Auth' ") + c.second, Username(c.first).command()) << c.first;
        EXPECT_EQ(std::string("password 'Auth' ") + c.second, Password(c.first).command()) << c.first;
    }
}

// Worked limit: 16 + 1006 + 2 = 1024, so 1006 plain bytes fit and 1007 do not. A value with a
// blank gains two quotes, so "a " plus 1002 bytes is 1004 + 2 = 1006 and fits, while 1003 bytes
// does not. Control bytes and invalid UTF-8 are refused whatever their length.
TEST(ManagementCommand, OnlyPrintableCredentialsThatFitOneManagementLineAreSendable)
{
    // "password 'Auth' " (16 bytes), the value as quoted, CR LF: at most 1024 bytes.
    struct Row
    {
        const char* name;
        std::string value;
        bool sendable;
    };
    const Row rows[] = {
        {"blank, quote and backslash", "a b\"\\", true},
        {"letters of other scripts", "p\xc3\xa4ss \xe2\x82\xac \xf0\x9f\x94\x91", true},
        {"longest plain value", std::string(1006, 'x'), true},
        {"one byte too long", std::string(1007, 'x'), false},
        {"longest quoted value", "a " + std::string(1002, 'x'), true},
        {"quoted one byte too long", "a " + std::string(1003, 'x'), false},
        {"1,100 bytes", std::string(1100, 'p'), false},
        {"CR", "a\rb", false},
        {"LF", "a\nb", false},
        {"NUL", std::string("a\0b", 3), false},
        {"tab", "a\tb", false},
        {"escape", "a\x1b[2Jb", false},
        {"DEL", "a\x7f", false},
        {"C1 control", "a\xc2\x85" "b", false},
        {"not UTF-8", "a\xff", false},
        {"overlong slash", "a\xc0\xaf", false},
        {"cut sequence", "a\xe2\x82", false},
        {"surrogate", "a\xed\xa0\x80", false},
    };
    for (const Row& row : rows) EXPECT_EQ(row.sendable, isSendableCredential(row.value)) << row.name;
}

// Only a line beginning "SUCCESS: " or "ERROR: " with its blank completes the command, and the
// first such line decides the result. Trace of the fifth row: "ERROR:without blank" is ignored,
// then "SUCCESS: then this" completes it as true. hasError is true exactly when the outcome is
// "false".
TEST(ManagementCommand, SingleLineCommandsTakeOnlySuccessOrErrorAsTheirReply)
{
    struct Case
    {
        std::vector<std::string> lines;
        bool complete;
        std::string outcome;
    };
    const Case cases[] = {
        {{"SUCCESS: real-time state notification set to ON"}, true, "true"},
        {{"SUCCESS: "}, true, "true"},
        {{"ERROR: unknown command"}, true, "false"},
        {{"SUCCESS:without blank", "success: lower", "", ">INFO:not mine", "END"}, false, "<pending>"},
        {{"ERROR:without blank", "SUCCESS: then this"}, true, "true"},
        {{"SUCCESS: first", "ERROR: too late"}, true, "true"},
    };
    for (const auto& c : cases) {
        EnableState command(true);
        for (const auto& line : c.lines) command.acceptLine(line);
        EXPECT_EQ(c.complete, command.isComplete()) << c.lines.front();
        EXPECT_EQ(c.outcome, outcome(command.promise())) << c.lines.front();
        EXPECT_EQ(c.outcome == "false", command.hasError()) << c.lines.front();
    }
}

// An error reply is logged as a warning that quotes the command line and the text after "ERROR: ".
TEST(ManagementCommand, ErrorReplyIsLoggedWithTheCommandLine)
{
    bvTest::LogCapture log;
    EnableLogging command(false);
    command.acceptLine("ERROR: no way");
    EXPECT_EQ("false", outcome(command.promise()));
    EXPECT_TRUE(log.contains("openvpn", "WARN", "'log off' had error 'no way'")) << log.dump();
}

// For credentials, both the value in the quoted command and the reply text are replaced by
// "[...]", because a reply may echo the secret, as these replies do.
TEST(ManagementCommand, FailedCredentialsAreLoggedWithoutTheirBytesOrTheReply)
{
    bvTest::LogCapture log;
    Password password("hunter2 secret");
    password.acceptLine("ERROR: password hunter2 secret not needed");
    EXPECT_TRUE(password.isComplete());
    EXPECT_TRUE(password.hasError());
    EXPECT_TRUE(log.contains("openvpn", "WARN", "'password 'Auth' [...]' had error '[...]'")) << log.dump();

    Username username("device-1");
    username.acceptLine("ERROR: username device-1 not needed");
    EXPECT_TRUE(log.contains("openvpn", "WARN", "'username 'Auth' [...]' had error '[...]'")) << log.dump();
    EXPECT_FALSE(log.containsText("hunter2"));
    EXPECT_FALSE(log.containsText("device-1"));
}

// Control bytes in the reply are written as \xHH in the log, so CR LF cannot start a line of its
// own and escape sequences cannot reach a terminal.
TEST(ManagementCommand, AnErrorReplyCannotForgeALogLine)
{
    bvTest::LogCapture log;
    EnableLogging command(true);
    command.acceptLine("ERROR: no\r\nFATAL forged line\x1b[2K");
    EXPECT_TRUE(log.contains("openvpn", "WARN", "'log on' had error 'no\\x0d\\x0aFATAL forged line\\x1b[2K'"))
        << log.dump();
}

// The first line must start with "OpenVPN Version: " (17 bytes), and the text after it is kept
// whole, hence substr(17). A missing management line before END leaves the management version at
// 0. A leading '+' is accepted, but an empty, non-numeric or out-of-range value such as 2147483648
// fails the promise. Nothing completes until END, except an unexpected first line, which fails at
// once.
TEST(ManagementCommand, VersionRepliesParse)
{
    const std::string real2614 =
        "OpenVPN Version: OpenVPN 2.6.14 x86_64-pc-linux-gnu [SSL (OpenSSL)] [LZO] [LZ4] "
        "[EPOLL] [PKCS11] [MH/PKTINFO] [AEAD] [DCO]";
    struct Case
    {
        std::vector<std::string> lines;
        bool complete;
        std::string outcome;
    };
    const Case cases[] = {
        {{real2614, "Management Version: 5", "END"}, true,
         real2614.substr(17) + " / 5"},
        {{"OpenVPN Version: x", "Management Version: 1", "third line", "END"}, true, "x / 1"},
        {{"OpenVPN Version: x", "Management Version: +12", "END"}, true, "x / 12"},
        {{"OpenVPN Version: early", "END"}, true, "early / 0"},
        {{"OpenVPN Version: x", "Management Version: 5"}, false, "<pending>"},
        {{"Version: x"}, true, "exception Could not find OpenVPN Version"},
        {{"OpenVPN Version: x", "Version: 5"}, true, "exception Could not find Management Version"},
        {{"OpenVPN Version: x", "Management Version: five"}, true,
         "exception Error converting management version string 'five'"},
        {{"OpenVPN Version: x", "Management Version: "}, true,
         "exception Error converting management version string ''"},
        {{"OpenVPN Version: x", "Management Version: 2147483648"}, true,
         "exception Error converting management version string '2147483648'"},
        {{"ERROR: unknown command"}, true, "exception unknown command"},
    };
    for (const auto& c : cases) {
        Version command;
        for (const auto& line : c.lines) command.acceptLine(line);
        EXPECT_EQ(c.complete, command.isComplete()) << c.lines.back();
        EXPECT_EQ(c.outcome, outcome(command.promise())) << c.lines.back();
    }
}

// Cancel fails the promise with "Cancelled" and sets hasError, and it logs nothing, not even for
// credentials. Quit ignores every reply line, so only cancel completes it.
TEST(ManagementCommand, CancelStoresCancelledOnceAndQuitWaitsForEver)
{
    Version version;
    version.cancel();
    // It completes once: later cancels and replies do not touch the fulfilled promise.
    EXPECT_NO_THROW(version.cancel());
    EXPECT_NO_THROW(version.acceptLine("END"));
    EXPECT_EQ("exception Cancelled", outcome(version.promise()));

    EnableLogging logging(true);
    logging.cancel();
    EXPECT_TRUE(logging.isComplete());
    EXPECT_TRUE(logging.hasError());
    EXPECT_EQ("exception Cancelled", outcome(logging.promise()));

    bvTest::LogCapture log;
    Username username("device-1");
    username.cancel();
    EXPECT_TRUE(username.isComplete());
    EXPECT_TRUE(username.hasError());
    EXPECT_TRUE(log.lines().empty()) << log.dump();

    Quit quit;
    for (const char* line : {"SUCCESS: bye", "ERROR: x", "END", ""}) quit.acceptLine(line);
    EXPECT_FALSE(quit.isComplete());
    quit.cancel();
    EXPECT_TRUE(quit.isComplete());
}
