// Commands: their serialiser, the document reader and writer, the registrar
// and the responders, down to a command performed across a real socket.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <gtest/gtest.h>

#include "components/io/bvIODocument.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCCommand.h"
#include "components/ipc/bvIPCCommandReader.h"
#include "components/ipc/bvIPCCommandRegistrar.h"
#include "components/ipc/bvIPCCommandSerializer.h"
#include "components/ipc/bvIPCCommandWriter.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "components/ipc/bvIPCResponder.h"
#include "tests/components/ipc/bvIPCServerFixture.h"
#include "tests/support/bvTestLogCapture.h"

namespace {

// The receiving program's service that commands find by type.
struct Journal
{
    // Entries are appended in the order commands are performed; the tests compare the whole
    // vector.
    std::vector<std::string> entries;
};

// Answer sent back by NoteCommand; records itself where it is performed.
class AnswerCommand : public bvIPC::Command
{
public:
    explicit AnswerCommand(std::string text) : text(std::move(text)) {}
    // The reading constructor leaves text empty until read fills it.
    explicit AnswerCommand(bvIO::ReadState& rs) : Command(rs) {}
    void read(bvIO::ReadState& rs) { text = rs.context.readString(); }
    void write(bvIO::BaseWriteInterface& wi) const { wi.context.writeString(text); }

    std::string text;

private:
    void doPerform(bvIPC::Responder& responder) override
    {
        // The Journal is fetched from the responder's interfaces and dereferenced without a check,
        // so every responder that performs this command needs a Journal added first.
        responder.interfaces().getInterface<Journal>()->entries.push_back("answer " + text);
    }
};

// Notes its text in the Journal and answers the sender, or everyone.
class NoteCommand : public bvIPC::Command
{
public:
    // Both constructors increment s_alive and the destructor decrements it, so s_alive equals the
    // number of live objects. The deleted copy constructor prevents any uncounted copy.
    NoteCommand(std::string text, bool toAll) : text(std::move(text)), toAll(toAll) { ++s_alive; }
    explicit NoteCommand(bvIO::ReadState& rs) : Command(rs) { ++s_alive; }
    NoteCommand(const NoteCommand&) = delete;
    ~NoteCommand() override { --s_alive; }
    void read(bvIO::ReadState& rs)
    {
        text = rs.context.readString();
        // Fields are read in the order write emits them: the string, then the bool.
        toAll = rs.context.readBool();
    }
    void write(bvIO::BaseWriteInterface& wi) const
    {
        wi.context.writeString(text);
        wi.context.writeBool(toAll);
    }

    std::string text;
    bool toAll = false;
    static int s_alive;  // objects in existence, to see the reader free what it replaces

private:
    void doPerform(bvIPC::Responder& responder) override
    {
        responder.interfaces().getInterface<Journal>()->entries.push_back("note " + text);
        // For text "to sender", the answer carries "done to sender". Performing it on the client
        // records "answer done to sender".
        const AnswerCommand answer("done " + text);
        // toAll chooses between a broadcast to every client and a reply to the sender alone.
        if (toAll)
            responder.replyAll(answer);
        else
            responder.reply(answer);
    }
};
int NoteCommand::s_alive = 0;

// A registered message type that is not a command.
struct PlainMessage
{
    PlainMessage() = default;
    explicit PlainMessage(bvIO::ReadState&) {}
    void read(bvIO::ReadState&) {}
    void write(bvIO::BaseWriteInterface&) const {}
};

// Not registered anywhere.
class StrayCommand : public bvIPC::Command
{
    void doPerform(bvIPC::Responder&) override {}
};

// save, restore and ListWriter all call this, so writer and reader register the same three names.
void registerTestCommands(bvIPC::CommandRegistrar& registrar)
{
    registrar.registry().add<NoteCommand>("com.brevanto.test.command.Note");
    registrar.registry().add<AnswerCommand>("com.brevanto.test.command.Answer");
    registrar.registry().add<PlainMessage>("com.brevanto.test.Plain");
}

bool save(const bvIPC::Command& command, std::ostream& stream)
{
    bvIPC::CommandWriter writer(command);
    writer.sigRegisterMessages().connect(&registerTestCommands);
    return bvIO::write(stream, writer);
}

// readOk receives the raw result of the read. This separates a document that failed to parse from
// a valid document that holds no command, since both return null.
boost::shared_ptr<bvIPC::Command> restore(const std::string& body, bool* readOk = nullptr)
{
    std::istringstream stream(body);
    bvIPC::CommandReader reader;
    reader.sigRegisterMessages().connect(&registerTestCommands);
    const bool ok = bvIO::read(stream, reader);
    if (readOk)
        *readOk = ok;
    return ok ? reader.command() : boost::shared_ptr<bvIPC::Command>();
}

// The serializer wraps save. The tests below show it returns "" when the function returns false,
// even if text was already written, and that a default-constructed one throws bad_function_call.
const bvIPC::CommandSerializer kSerializer{&save};

// Writes whatever list of objects it is given through a command interface, so
// tests can make documents with no command, several, or another message.
class ListWriter : public bvIO::Writer
{
public:
    std::vector<const bvIPC::Command*> commands;
    const PlainMessage* plain = nullptr;

    void registerMessages(bvIO::MessageRegistry& registry) override
    {
        bvIPC::CommandRegistrar registrar(registry);
        registerTestCommands(registrar);
    }
    void createInterfaces(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>& interfaces,
                          bvIO::MessageRegistry& registry, bvIO::WriteContext& context) override
    {
        // Unlike FunctionWriter, the interface is not added to the container, because
        // writeMessages calls it directly.
        m_interface = std::make_unique<bvIPC::CommandWriteInterface>(context, registry, interfaces);
    }
    void writeMessages(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>&) override
    {
        // A null entry is passed through as is; the null-command test shows this still yields a
        // valid document with no command.
        for (const auto* command : commands)
            m_interface->writeCommand(command);
        if (plain)
            m_interface->registry.writeMessage(plain, *m_interface);
    }

private:
    std::unique_ptr<bvIPC::CommandWriteInterface> m_interface;
};

std::string document(ListWriter& writer)
{
    std::stringstream stream;
    // EXPECT rather than ASSERT, so the text is still returned after a failed write and the test
    // goes on.
    EXPECT_TRUE(bvIO::write(stream, writer));
    return stream.str();
}

bool writePartialThenFail(const bvIPC::Command&, std::ostream& stream)
{
    // Writes some output before failing, to show the serializer discards partial text.
    stream << "partial text";
    return false;
}

TEST(CommandSerializer, GivesTheDocumentOrNothing)
{
    const bvIPC::CommandSerializer empty;
    const NoteCommand note("x", false);
    EXPECT_THROW(empty(note), boost::bad_function_call);

    const bvIPC::CommandSerializer failing(&writePartialThenFail);
    EXPECT_EQ("", failing(note));

    const bvIPC::CommandSerializer copy = kSerializer;  // a copy holds its own function
    const std::string body = copy(note);
    EXPECT_NE(std::string::npos, body.find("com.brevanto.test.command.Note")) << body;
}

TEST(CommandSerializer, UnregisteredCommandGivesAnEmptyBody)
{
    EXPECT_EQ("", kSerializer(StrayCommand()));
}

TEST(CommandDocument, CommandComesBackAsItsOwnTypeWithItsFields)
{
    // The newline, quotes and braces check that string escaping survives a round trip.
    const std::string body = kSerializer(NoteCommand("line one\nwith \"quotes\" and {braces}", true));
    const auto command = boost::dynamic_pointer_cast<NoteCommand>(restore(body));
    ASSERT_TRUE(command) << body;
    EXPECT_EQ("line one\nwith \"quotes\" and {braces}", command->text);
    EXPECT_TRUE(command->toAll);
}

TEST(CommandDocument, NullCommandWritesADocumentWithoutCommand)
{
    ListWriter writer;
    writer.commands = {nullptr};
    bool ok = false;
    EXPECT_FALSE(restore(document(writer), &ok));
    EXPECT_TRUE(ok);
}

TEST(CommandDocument, LastOfSeveralCommandsIsKeptAndTheEarlierFreed)
{
    const NoteCommand first("first", false);
    const NoteCommand second("second", false);
    ListWriter writer;
    writer.commands = {&first, &second};
    const std::string body = document(writer);

    // Reading the body creates two NoteCommands. If the first is freed when the second replaces
    // it, the count ends at aliveBefore + 1; if it were kept alive, the count would be aliveBefore
    // + 2.
    const int aliveBefore = NoteCommand::s_alive;
    const auto command = boost::dynamic_pointer_cast<NoteCommand>(restore(body));
    ASSERT_TRUE(command);
    EXPECT_EQ("second", command->text);
    EXPECT_EQ(aliveBefore + 1, NoteCommand::s_alive) << "the first command read must be freed";
}

TEST(CommandDocument, MessageThatIsNoCommandIsPassedOver)
{
    const NoteCommand note("kept", false);
    const PlainMessage plain;
    ListWriter writer;
    writer.commands = {&note};
    writer.plain = &plain;
    bvTest::LogCapture log;
    const auto command = boost::dynamic_pointer_cast<NoteCommand>(restore(document(writer)));
    ASSERT_TRUE(command);
    EXPECT_EQ("kept", command->text);
    EXPECT_TRUE(log.contains("ipc", "WARN", "Ignored message \"com.brevanto.test.Plain\"")) << log.dump();
}

TEST(CommandDocument, RegistrationRunsOncePerDocumentInConnectionOrder)
{
    std::vector<std::string> calls;
    const NoteCommand note("x", false);
    std::stringstream stream;
    bvIPC::CommandWriter writer(note);
    // Each handler records its call, so the test can check that handlers run once per document and
    // in the order they were connected, on both the writing and the reading side.
    writer.sigRegisterMessages().connect([&](bvIPC::CommandRegistrar& r) {
        calls.push_back("first");
        registerTestCommands(r);
    });
    writer.sigRegisterMessages().connect([&](bvIPC::CommandRegistrar&) { calls.push_back("second"); });
    ASSERT_TRUE(bvIO::write(stream, writer));
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), calls);

    calls.clear();
    std::istringstream input(stream.str());
    bvIPC::CommandReader reader;
    reader.sigRegisterMessages().connect([&](bvIPC::CommandRegistrar& r) {
        calls.push_back("first");
        registerTestCommands(r);
    });
    reader.sigRegisterMessages().connect([&](bvIPC::CommandRegistrar&) { calls.push_back("second"); });
    ASSERT_TRUE(bvIO::read(input, reader));
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), calls);
    EXPECT_TRUE(reader.command());
}

TEST(CommandDocument, GarbageIsRefused)
{
    // The second input is built with an explicit length of 3 so its embedded NUL is kept. The
    // third input names a registered command but breaks off right after its name.
    for (const std::string& garbage : {std::string("not a document {{{"), std::string("\0\xff\x01", 3),
                                      std::string("com.brevanto.test.command.Note {")}) {
        EXPECT_FALSE(restore(garbage)) << garbage;
    }
}

// Commands performed across a real socket: the server's side restores each
// body and performs it with a responder that offers the Journal.
class CommandsOverSocket : public bvIPCTest::ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // The handler is connected inside m_io.call, on the io thread. An unreadable body is
        // logged with the sender's id and produces no reply.
        m_io.call([this] {
            m_server->sigMessageReceived().connect([this](bvIPC::MessageServer::ClientID id, const std::string& body) {
                const auto command = restore(body);
                if (!command) {
                    m_journal.entries.push_back("refused from " + std::to_string(id));
                    return;
                }
                // A fresh responder is made for each message, and the Journal is added to it
                // before the command is performed.
                bvIPC::MessageServerResponder responder(*m_server, id, kSerializer);
                responder.interfaces().addInterface(&m_journal);
                command->perform(responder);
            });
        });
        startLocal();
        // Each client waits for the connected event counted i + 1 before the next one starts. This
        // fixes their order, so client 0 is the one seen as id 1 below.
        for (int i = 0; i < 2; ++i) {
            m_clientJournals.emplace_back(std::make_unique<Journal>());
            m_io.call([this, i] {
                m_clients.push_back(std::make_unique<bvIPC::MessageClient>(m_io.io()));
                // The Journal pointer stays valid while m_clientJournals grows, because each
                // Journal lives in its own unique_ptr.
                Journal* journal = m_clientJournals[i].get();
                m_clients.back()->sigMessageReceived().connect([this, journal](const std::string& body) {
                    // The client side performs what comes back with a responder of its own.
                    struct ClientResponder : bvIPC::Responder
                    {
                        using Responder::Responder;
                        // Replies made on the client side are dropped, so an answer performed
                        // there cannot send anything back.
                        void doReply(const std::string&) override {}
                        void doReplyAll(const std::string&) override {}
                    } responder(kSerializer);
                    responder.interfaces().addInterface(journal);
                    if (const auto command = restore(body))
                        command->perform(responder);
                    // The event is added even when the body cannot be restored.
                    m_events.add("client received");
                });
                m_clients.back()->connectLocal(m_path);
            });
            ASSERT_TRUE(m_events.waitFor("connected " + std::to_string(i + 1)));
        }
    }

    void TearDown() override
    {
        // The clients are destroyed on the io thread before the fixture tears the server down.
        m_io.call([this] { m_clients.clear(); });
        ServerFixture::TearDown();
    }

    std::vector<std::string> journal(const Journal& j)
    {
        // The entries are copied on the io thread, where the handlers append to them.
        return m_io.call([&] { return j.entries; });
    }

    Journal m_journal;
    std::vector<std::unique_ptr<Journal>> m_clientJournals;
    std::vector<std::unique_ptr<bvIPC::MessageClient>> m_clients;
};

TEST_F(CommandsOverSocket, ReplyReachesTheSenderAndReplyAllEveryClient)
{
    m_io.call([this] { m_clients[0]->sendMessage(kSerializer(NoteCommand("to sender", false))); });
    ASSERT_TRUE(m_events.waitFor("client received"));
    m_io.call([this] { m_clients[1]->sendMessage(kSerializer(NoteCommand("to all", true))); });
    // Three receptions in total: one for the first reply, then one per client for the broadcast.
    ASSERT_TRUE(m_events.waitFor("client received", 3)) << m_events.dump();

    EXPECT_EQ((std::vector<std::string>{"note to sender", "note to all"}), journal(m_journal));
    EXPECT_EQ((std::vector<std::string>{"answer done to sender", "answer done to all"}),
              journal(*m_clientJournals[0]));
    // Client 1 gets only the broadcast answer, because the first reply went to client 0 alone.
    EXPECT_EQ((std::vector<std::string>{"answer done to all"}), journal(*m_clientJournals[1]));
}

TEST_F(CommandsOverSocket, GarbageBodyIsRefusedAndTheSessionGoesOn)
{
    m_io.call([this] {
        m_clients[0]->sendMessage("garbage {{{ not a command");
        m_clients[0]->sendMessage(kSerializer(NoteCommand("after garbage", false)));
    });
    ASSERT_TRUE(m_events.waitFor("client received")) << m_events.dump();
    // The refused body is logged and the next command is still performed. No disconnect is
    // recorded, so the connection stayed open.
    EXPECT_EQ((std::vector<std::string>{"refused from 1", "note after garbage"}), journal(m_journal));
    EXPECT_EQ(0u, m_events.count("disconnected 1"));
}

}  // namespace
