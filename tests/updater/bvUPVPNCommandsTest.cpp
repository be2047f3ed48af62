/*
 * Checks the updater's two text-carrying IPC commands. Each is written by bvUP::VPN::save and read
 * back by bvUP::VPN::restore with its text intact and its type name in the saved document. save
 * refuses a command from the VPN side. Performing a command on a responder raises the matching
 * signal of an Application added to that responder's interfaces. RecordingResponder keeps replies
 * in a vector so that their absence can be checked.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "components/ipc/bvIPCResponder.h"
#include "updater/bvUPVPNApplication.h"
#include "updater/bvUPVPNErrorOccuredCommand.h"
#include "updater/bvUPVPNRegisterCommands.h"
#include "updater/bvUPVPNRestartAfterUpdateCommand.h"
#include "vpn/bvVPNPerformUpdateCommand.h"

namespace {

using bvUP::VPN::ErrorOccuredCommand;
using bvUP::VPN::RestartAfterUpdateCommand;
using bvUP::VPN::TextCommand;

// Records replies instead of sending them; the updater commands send none.
class RecordingResponder : public bvIPC::Responder
{
public:
    RecordingResponder() : Responder(bvIPC::CommandSerializer(&bvUP::VPN::save)) {}
    std::vector<std::string> replies;

private:
    void doReply(const std::string& body) override { replies.push_back(body); }
    void doReplyAll(const std::string& body) override { replies.push_back(body); }
};

// Saves a T holding text, hands the serialized form back through document so callers can search
// it, and returns whatever restore produced. The EXPECTs do not stop the test, so the caller's
// cast check decides it.
template <class T>
boost::shared_ptr<bvIPC::Command> roundTrip(const std::string& text, std::string& document)
{
    T command;
    command.setText(text);
    std::ostringstream out;
    EXPECT_TRUE(bvUP::VPN::save(command, out));
    document = out.str();
    std::istringstream in(document);
    boost::shared_ptr<bvIPC::Command> read;
    EXPECT_TRUE(bvUP::VPN::restore(read, in));
    return read;
}

TEST(UpdaterCommands, RoundTripWithTheirTexts)
{
    // Covers the empty text and one mixing a bar, quotes and a line feed, characters a text format
    // could split on or escape.
    for (const std::string text : {"", "Restart now | with \"quotes\" and\nlines"}) {
        SCOPED_TRACE(text);
        std::string document;
        const auto restart = roundTrip<RestartAfterUpdateCommand>(text, document);
        EXPECT_NE(std::string::npos, document.find("com.brevanto.up.vpn.command.RestartAfterUpdateCommand"));
        // The restored command must be the concrete type, not just any Command, before its text is
        // compared.
        const auto asRestart = boost::dynamic_pointer_cast<RestartAfterUpdateCommand>(restart);
        ASSERT_TRUE(asRestart);
        EXPECT_EQ(text, asRestart->text());

        const auto error = roundTrip<ErrorOccuredCommand>(text, document);
        EXPECT_NE(std::string::npos, document.find("com.brevanto.up.vpn.command.ErrorOccuredCommand"));
        const auto asError = boost::dynamic_pointer_cast<ErrorOccuredCommand>(error);
        ASSERT_TRUE(asError);
        EXPECT_EQ(text, asError->text());
    }
}

TEST(UpdaterCommands, KnowOnlyTheUpdaterCommands)
{
    bvVPN::PerformUpdateCommand other;
    std::ostringstream out;
    // The updater's save knows only its own commands, so a command of another kind is refused and
    // not written.
    EXPECT_FALSE(bvUP::VPN::save(other, out));
}

TEST(UpdaterCommands, PerformingEmitsTheApplicationsSignal)
{
    bvUP::VPN::Application application;
    std::vector<std::string> restarts, errors;
    application.sigRestartAfterUpdate().connect([&](const std::string& text) { restarts.push_back(text); });
    application.sigErrorOccured().connect([&](const std::string& text) { errors.push_back(text); });
    RecordingResponder responder;
    responder.interfaces().addInterface(&application);

    ErrorOccuredCommand error;
    error.setText("disk full");
    error.perform(responder);
    EXPECT_EQ(std::vector<std::string>{"disk full"}, errors);
    EXPECT_TRUE(restarts.empty());

    RestartAfterUpdateCommand restart;
    restart.setText("4.0.0");
    restart.perform(responder);
    EXPECT_EQ(std::vector<std::string>{"4.0.0"}, restarts);
    EXPECT_EQ(1u, errors.size());
    EXPECT_TRUE(responder.replies.empty());

    // Without an application there is nobody to tell.
    RecordingResponder bare;
    error.perform(bare);
    // errors stays at one, so a signal is reached only through an interface registered on the
    // responder used.
    EXPECT_EQ(1u, errors.size());
}

}  // namespace
