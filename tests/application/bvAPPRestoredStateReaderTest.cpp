// The restore answer as clients from before its failure mark read it: they must
// pass over the mark and still get the accounts of an answer that has them. The
// save answer between clients and helpers from before its stop mark.
#include <optional>
#include <sstream>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "account/bvACCVPNAccountsContainer.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "application/commands/bvAPPSaveStateCommand.h"
#include "components/io/bvIODocument.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCCommandReader.h"
#include "components/ipc/bvIPCCommandRegistrar.h"
#include "components/ipc/bvIPCCommandWriter.h"

namespace {

const char kRestoredStateName[] = "com.brevanto.application.command.restored_state_notification";

// The notification as an older client reads it: the accounts, and nothing after.
class OlderRestoredState : public bvIPC::Command
{
public:
    OlderRestoredState() = default;
    explicit OlderRestoredState(bvIO::ReadState& rs) : Command(rs) {}

    void read(bvIO::ReadState& rs) { container = *rs.registry.readDirectObject<bvACC::VPN::AccountsContainer>(rs); }
    void write(bvIO::BaseWriteInterface&) const {}

    bvACC::VPN::AccountsContainer container;

private:
    void doPerform(bvIPC::Responder&) override {}
};

// Reads `body` as an older client does: today's names, its own notification.
bool readAsOlderClient(const std::string& body, boost::shared_ptr<OlderRestoredState>& answer)
{
    bvIPC::CommandReader reader;
    reader.sigRegisterMessages().connect([](bvIPC::CommandRegistrar& registrar) {
        bvAPP::registerCommands(registrar);
        registrar.registry().add<OlderRestoredState>(kRestoredStateName);
    });
    std::istringstream in(body);
    const bool ok = bvIO::read(in, reader);
    answer = boost::dynamic_pointer_cast<OlderRestoredState>(reader.command());
    return ok;
}

bvACC::VPN::AccountsContainer twoAccounts()
{
    using namespace bvACC;
    VPN::AccountsContainer container;
    for (const char* subscriber : {"subscriber-1", "subscriber-2"}) {
        container.setLatestLoggedIn(boost::make_shared<VPN::Account>(
            APIToken(std::string("token-") + subscriber), Device(DeviceID(std::string("dev-") + subscriber), Password("pw")),
            SubscriberID(subscriber), RegionCountryCode("US")));
    }
    return container;
}

// Both containers written the same way means they hold the same accounts.
std::string written(const bvACC::VPN::AccountsContainer& container)
{
    std::ostringstream out;
    bvAPP::save(bvAPP::SaveStateCommand(container), out);
    return out.str();
}

TEST(RestoredStateReaders, AnOlderReaderPassesOverTheFailureMark)
{
    struct Row
    {
        const char* name;
        bvAPP::RestoredStateNotification answer;
        bool failed;
    };
    const Row rows[] = {
        {"a failed restore", bvAPP::RestoredStateNotification::failure(), true},
        {"no accounts yet", bvAPP::RestoredStateNotification(), false},
        {"two accounts", bvAPP::RestoredStateNotification(twoAccounts()), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string body = row.answer.bodyWithinFrame();
        ASSERT_FALSE(body.empty());
        // Every answer now carries extensions (the failure mark, the helper's
        // version) that an older reader must step over.
        EXPECT_NE(std::string::npos, body.find("\next\n")) << body;

        boost::shared_ptr<OlderRestoredState> older;
        EXPECT_TRUE(readAsOlderClient(body, older)) << body;
        ASSERT_TRUE(older) << body;
        EXPECT_EQ(written(row.answer.container()), written(older->container));

        // Today's reader still sees the mark.
        boost::shared_ptr<bvIPC::Command> command;
        std::istringstream in(body);
        EXPECT_TRUE(bvAPP::restore(command, in));
        const auto current = boost::dynamic_pointer_cast<bvAPP::RestoredStateNotification>(command);
        ASSERT_TRUE(current);
        EXPECT_EQ(row.failed, current->failed());
        EXPECT_EQ(written(row.answer.container()), written(current->container()));
    }
}

const char kSavedStateName[] = "com.brevanto.application.command.saved_state_notification";

// The save answer as the helpers and clients before the stop mark wrote and read
// it: whether it was saved and, in an extension, the helper's version.
class OlderSavedState : public bvIPC::Command
{
public:
    OlderSavedState() = default;
    explicit OlderSavedState(bvIO::ReadState& rs) : Command(rs) {}

    void read(bvIO::ReadState& rs)
    {
        saved = rs.context.readBool();
        rs.context.nextExtension();
        if (rs.context.isValidExtension()) version = rs.context.readString();
    }
    void write(bvIO::BaseWriteInterface& wi) const
    {
        wi.context.writeBool(saved);
        wi.context.startExtension();
        wi.context.writeString(version);
    }

    bool saved = false;
    std::string version;

private:
    void doPerform(bvIPC::Responder&) override {}
};

void registerOlderSavedState(bvIPC::CommandRegistrar& registrar)
{
    bvAPP::registerCommands(registrar);
    registrar.registry().add<OlderSavedState>(kSavedStateName);
}

boost::shared_ptr<bvAPP::SavedStateNotification> readAsToday(const std::string& body)
{
    boost::shared_ptr<bvIPC::Command> command;
    std::istringstream in(body);
    EXPECT_TRUE(bvAPP::restore(command, in)) << body;
    return boost::dynamic_pointer_cast<bvAPP::SavedStateNotification>(command);
}

// Today's helper says whether a "stopped" is still owed to the caller, in an
// extension after the version: today's client reads what was said, and an
// older client still reads the outcome and the version.
TEST(SavedStateReaders, TheStopMarkGoesBothWaysAndAnOlderReaderPassesOverIt)
{
    const std::optional<bool> marks[] = {std::nullopt, true, false};
    for (const std::optional<bool>& mark : marks) {
        SCOPED_TRACE(mark ? (*mark ? "owed" : "none owed") : "not said");
        const bvAPP::SavedStateNotification answer(true, mark);
        std::ostringstream out;
        ASSERT_TRUE(bvAPP::save(answer, out));

        const auto current = readAsToday(out.str());
        ASSERT_TRUE(current);
        EXPECT_TRUE(current->saved());
        EXPECT_EQ(answer.helperVersion(), current->helperVersion());
        EXPECT_EQ(mark, current->stopOwed());

        bvIPC::CommandReader reader;
        reader.sigRegisterMessages().connect(&registerOlderSavedState);
        std::istringstream in(out.str());
        EXPECT_TRUE(bvIO::read(in, reader)) << out.str();
        const auto older = boost::dynamic_pointer_cast<OlderSavedState>(reader.command());
        ASSERT_TRUE(older) << out.str();
        EXPECT_TRUE(older->saved);
        EXPECT_FALSE(older->version.empty());
        EXPECT_EQ(answer.helperVersion(), older->version);
    }
}

// An older helper's answer says nothing of stops: today's client learns no
// more than the outcome and the version, and takes no stop as settled.
TEST(SavedStateReaders, AnOlderHelpersAnswerSaysNothingOfStops)
{
    OlderSavedState older;
    older.saved = true;
    older.version = "1.0.0.1";
    bvIPC::CommandWriter writer(older);
    writer.sigRegisterMessages().connect(&registerOlderSavedState);
    std::ostringstream out;
    ASSERT_TRUE(bvIO::write(out, writer));

    const auto current = readAsToday(out.str());
    ASSERT_TRUE(current);
    EXPECT_TRUE(current->saved());
    EXPECT_EQ("1.0.0.1", current->helperVersion());
    EXPECT_FALSE(current->stopOwed().has_value());
}

}  // namespace
