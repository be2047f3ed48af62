/*
 * Exercises the pipe controller and the message text it carries. A message is written as its name
 * and arguments joined by '|', and it travels as a four-byte big-endian length followed by that
 * text. PipeLink makes two pipes and gives the controller its read and write ends. Receiver
 * subscribes a queue to sigMessageReceived before init, so the test can pop what the reader
 * raises. Table-driven tests cover the text form, PipeHandles ownership and what the reader
 * delivers or stops on. The rest cover split input, end of file, sending, a closed peer, two
 * controllers talking through small pipes, and destroying a blocked reader.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/ipc/bvIPCPipeIOController.h"
#include "tests/components/ipc/bvIPCTestSupport.h"
#include "tests/support/bvTestLogCapture.h"

namespace {

using bvIPC::Message;
using bvIPC::PipeHandles;
using bvIPC::PipeIOController;
using namespace std::chrono_literals;

// Example: "n|A|" becomes the bytes 00 00 00 04 followed by its four characters, eight bytes in
// all, exactly what the send test expects.
std::string frame(const std::string& text)
{
    const uint32_t length = htonl(static_cast<uint32_t>(text.size()));
    return std::string(reinterpret_cast<const char*>(&length), sizeof length) + text;
}

// write may take fewer bytes than asked, so it loops until all are written. A failing ASSERT
// returns from this helper only, not from the calling test.
void writeRaw(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        ASSERT_GT(n, 0) << "write failed";
        done += static_cast<size_t>(n);
    }
}

// Up to `size` bytes that are there within a short wait.
std::string readAvailable(int fd, size_t size)
{
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    while (bytes.size() < size && std::chrono::steady_clock::now() < deadline) {
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, size - bytes.size()));
        if (n > 0)
            bytes.append(buffer, static_cast<size_t>(n));
        else
            std::this_thread::sleep_for(5ms);
    }
    return bytes;
}

// Two pipes around one controller: the test writes what the controller reads
// (`toController`) and reads what it sends (`fromController`). The controller
// owns and closes its own two ends.
struct PipeLink
{
    // `in` carries bytes from the test to the controller and `out` the other way. The controller
    // gets in's read end and out's write end.
    PipeLink()
    {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        controllerEnds = PipeHandles(in[0], out[1]);
        toController = in[1];
        fromController = out[0];
    }
    ~PipeLink()
    {
        closeToController();
        closeFromController();
    }
    // Closing the test's writing end gives the controller's reader end of file. Both helpers store
    // -1, so the destructor closes nothing twice.
    void closeToController()
    {
        if (toController != -1)
            ::close(toController);
        toController = -1;
    }
    void closeFromController()
    {
        if (fromController != -1)
            ::close(fromController);
        fromController = -1;
    }

    PipeHandles controllerEnds;
    int toController = -1;
    int fromController = -1;
};

// A controller whose received messages land in a queue.
struct Receiver
{
    // Subscribing before init means the queue is listening before the controller reads anything.
    explicit Receiver(const PipeHandles& handles)
    {
        controller.sigMessageReceived().connect([this](const Message& message) { received.push(message); });
        controller.init(handles);
    }
    bvIPCTest::EventQueue<Message> received;
    PipeIOController controller;  // destroyed first: its reader uses `received`
};

struct TextCase
{
    const char* name;
    std::string text;
    Message message;
};

// Names the case instead of dumping its bytes into the test name.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

class MessageText : public ::testing::TestWithParam<TextCase>
{
};

// Checks both directions: the message serialises to the exact text, and that text parses back to
// an equal message. "n|A|", for example, is name n with the arguments "A" and "".
TEST_P(MessageText, SerialisesAndReadsBack)
{
    EXPECT_EQ(GetParam().text, bvIPC::serialize(GetParam().message));
    Message parsed;
    EXPECT_TRUE(bvIPC::deserialize(GetParam().text, parsed));
    EXPECT_EQ(GetParam().message, parsed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageText,
    ::testing::Values(TextCase{"NameAlone", "n", Message("n")},
                      TextCase{"EmptyLastArgument", "n|A|", Message("n", {"A", ""})},
                      TextCase{"EmptyMiddleArgument", "n||b", Message("n", {"", "b"})},
                      TextCase{"EmptyName", "|x", Message("", {"x"})},
                      TextCase{"ArgumentWithBlanks", "open|a b c", Message("open", {"a b c"})}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(Message, EqualityEmptinessAndTheExitMessage)
{
    // A default message is empty, but one with an empty name and a single empty argument is not. A
    // trailing empty argument or a different name makes two messages unequal.
    EXPECT_TRUE(Message().isEmpty());
    EXPECT_FALSE(Message("", {""}).isEmpty());
    EXPECT_NE(Message("n", {"a"}), Message("n", {"a", ""}));
    EXPECT_NE(Message("n", {"a"}), Message("m", {"a"}));
    EXPECT_EQ("com.brevanto.__exit__", Message::exitMessage().name());
    EXPECT_TRUE(Message::exitMessage().arguments().empty());
    // An argument holding the separator cannot be told from two arguments.
    Message parsed;
    bvIPC::deserialize(bvIPC::serialize(Message("n", {"a|b"})), parsed);
    EXPECT_EQ(Message("n", {"a", "b"}), parsed);
}

TEST(PipeHandles, KeepOnlyPositiveHandlesAndCloseThem)
{
    // Zero is not kept as a handle: it becomes -1, and with one side missing the pair is invalid.
    const PipeHandles withZero(0, 5);
    EXPECT_EQ(-1, withZero.read);
    EXPECT_EQ(5, withZero.write);
    EXPECT_FALSE(withZero.isValid());
    EXPECT_FALSE(PipeHandles().isValid());

    int fds[2];
    ASSERT_EQ(0, ::pipe2(fds, O_CLOEXEC));
    PipeHandles handles(fds[0], fds[1]);
    EXPECT_TRUE(handles.isValid());
    // close shuts both descriptors but keeps their numbers, and F_GETFD failing shows each one is
    // closed. Only clear resets them, so the pair then reads as invalid.
    handles.close();
    EXPECT_EQ(fds[0], handles.read);  // closed, numbers kept
    EXPECT_EQ(-1, ::fcntl(fds[0], F_GETFD));
    EXPECT_EQ(-1, ::fcntl(fds[1], F_GETFD));
    handles.clear();
    EXPECT_FALSE(handles.isValid());
}

struct ReadCase
{
    const char* name;
    std::string bytes;                // written to the controller at once
    std::vector<Message> delivered;   // raised, in order
    bool keepsReading;                // whether a following message still arrives
    std::string level, logText;       // a line the reader must log ("" for none)
};

// Names the case instead of dumping its bytes into the test name.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class PipeReader : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(PipeReader, DeliversOrEnds)
{
    const ReadCase& c = GetParam();
    bvTest::LogCapture log;
    PipeLink link;
    Receiver receiver(link.controllerEnds);

    // A probe frame follows every case's bytes. It arrives only if the reader is still running
    // after them.
    std::thread writer([&] { writeRaw(link.toController, c.bytes + frame("probe")); });
    for (const Message& expected : c.delivered) {
        boost::optional<Message> got = receiver.received.pop();
        ASSERT_TRUE(got) << "missing " << bvIPC::serialize(expected);
        EXPECT_EQ(expected, *got);
    }
    // A message that should come gets five seconds, while showing that none comes takes a short
    // 300 ms wait.
    boost::optional<Message> next = receiver.received.pop(c.keepsReading ? 5000ms : 300ms);
    if (c.keepsReading) {
        ASSERT_TRUE(next);
        EXPECT_EQ(Message("probe"), *next);
    } else {
        EXPECT_FALSE(next) << "delivered after the reader should have ended: " << bvIPC::serialize(*next);
    }
    if (!c.logText.empty())
        EXPECT_TRUE(log.waitFor("ipc", c.level, c.logText)) << log.dump();
    else
        EXPECT_EQ(0u, log.count("ipc", "ERROR", "")) << log.dump();
    writer.join();
}

// A length prefix with no body, for cases that end the reader on the length alone.
std::string header(uint32_t length)
{
    const uint32_t big = htonl(length);
    return std::string(reinterpret_cast<const char*>(&big), sizeof big);
}

// The exit name ends the reader only as a message with no arguments. The largest message is
// exactly kMaxMessageSize bytes; one byte more, or 0xFFFFFFFF, ends the reader with an error
// naming the 65536-byte limit. A zero length ends it without any ERROR.
INSTANTIATE_TEST_SUITE_P(
    Table, PipeReader,
    ::testing::Values(
        ReadCase{"OrdinaryMessage", frame("n|A|"), {Message("n", {"A", ""})}, true, "", ""},
        ReadCase{"TwoFramesInOneWrite", frame("a") + frame("b|c"), {Message("a"), Message("b", {"c"})}, true, "", ""},
        ReadCase{"ExitMessageEndsTheReader", frame("com.brevanto.__exit__"), {}, false, "INFO",
                 "Exit message received."},
        ReadCase{"ExitNameWithAnArgumentIsOrdinary",
                 frame("com.brevanto.__exit__|x"),
                 {Message("com.brevanto.__exit__", {"x"})},
                 true, "", ""},
        ReadCase{"LargestMessage", frame(std::string(PipeIOController::kMaxMessageSize, 'm')),
                 {Message(std::string(PipeIOController::kMaxMessageSize, 'm'))}, true, "", ""},
        ReadCase{"ZeroLengthEndsTheReader", header(0), {}, false, "", ""},
        ReadCase{"OversizedLengthEndsTheReader", header(PipeIOController::kMaxMessageSize + 1), {}, false,
                 "ERROR", "exceeds the limit of 65536 bytes"},
        ReadCase{"HugeLengthEndsTheReader", header(0xFFFFFFFFu), {}, false, "ERROR", "exceeds the limit"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(PipeIOController, ReadsAMessageThatArrivesInPieces)
{
    PipeLink link;
    Receiver receiver(link.controllerEnds);
    const std::string bytes = frame("state|CONNECTED|SUCCESS");
    size_t from = 0;
    // The frame is 27 bytes, 4 of length and 23 of text, so the first two pieces split the length
    // and the rest split the text. The 20 ms pauses let each piece arrive on its own.
    for (size_t cut : {2, 5, 9, 20, 27}) {  // splits the length and the text
        writeRaw(link.toController, bytes.substr(from, cut - from));
        from = cut;
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_EQ(bytes.size(), from);
    boost::optional<Message> got = receiver.received.pop();
    ASSERT_TRUE(got);
    EXPECT_EQ(Message("state", {"CONNECTED", "SUCCESS"}), *got);
}

TEST(PipeIOController, EndOfFileEndsTheReaderSilentlyButNotInsideAMessage)
{
    // With no partial message, end of file ends the reader without a single log line. After 7 of a
    // frame's 13 bytes it is logged as a read error. Neither case delivers anything.
    for (bool insideMessage : {false, true}) {
        bvTest::LogCapture log;
        PipeLink link;
        Receiver receiver(link.controllerEnds);
        if (insideMessage)
            writeRaw(link.toController, frame("cut short").substr(0, 7));
        link.closeToController();
        if (insideMessage) {
            EXPECT_TRUE(log.waitFor("ipc", "ERROR", "Error reading from pipe: ")) << log.dump();
        } else {
            std::this_thread::sleep_for(200ms);
            EXPECT_EQ(0u, log.count("ipc", "", "")) << log.dump();
        }
        EXPECT_FALSE(receiver.received.pop(0ms));
    }
}

TEST(PipeIOController, SendsOneFrameAndRefusesWhatItCannotSend)
{
    bvTest::LogCapture log;
    PipeLink link;
    PipeIOController controller;
    controller.init(link.controllerEnds);

    EXPECT_TRUE(controller.sendMessage(Message("n", {"A", ""})));
    // Exactly one frame of eight bytes, and nothing more.
    EXPECT_EQ(std::string("\0\0\0\x04n|A|", 8), readAvailable(link.fromController, 100));

    // An empty message and one byte over kMaxMessageSize are both refused before anything is
    // written.
    EXPECT_FALSE(controller.sendMessage(Message()));
    EXPECT_TRUE(log.contains("ipc", "ERROR", "Message data is empty and was not sent."));
    EXPECT_FALSE(controller.sendMessage(Message(std::string(PipeIOController::kMaxMessageSize + 1, 'x'))));
    EXPECT_EQ("", readAvailable(link.fromController, 1));  // neither reached the pipe

    // A controller never given handles fails the write and logs twice. Size counts the serialised
    // text "n|A", three bytes.
    PipeIOController unconnected;
    log.clear();
    EXPECT_FALSE(unconnected.sendMessage(Message("n", {"A"})));
    const std::vector<bvTest::LogLine> lines = log.lines();
    ASSERT_EQ(2u, lines.size()) << log.dump();
    EXPECT_EQ("Error writing to pipe. Write handle has been closed.", lines[0].message);
    EXPECT_EQ("Error writing message to pipe. | Message: n|A | Size: 3", lines[1].message);
}

TEST(PipeIOController, WritingToAClosedPipeFailsWithoutKillingTheProcess)
{
    bvTest::LogCapture log;
    PipeLink link;
    PipeIOController controller(link.controllerEnds);
    // Closing the only reading end makes the controller's write fail with EPIPE. The process
    // survives, so SIGPIPE was not delivered with its default action, and the signal is not left
    // pending either.
    link.closeFromController();
    EXPECT_FALSE(controller.sendMessage(Message("anyone")));
    EXPECT_TRUE(log.contains("ipc", "ERROR", "Error writing header to pipe: Broken pipe")) << log.dump();
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(0, sigismember(&pending, SIGPIPE));
}

TEST(PipeIOController, TwoControllersExchangeWholeMessagesThroughSmallPipes)
{
    int ab[2];
    int ba[2];
    ASSERT_EQ(0, ::pipe2(ab, O_CLOEXEC));
    ASSERT_EQ(0, ::pipe2(ba, O_CLOEXEC));
    ::fcntl(ab[1], F_SETPIPE_SZ, 4096);  // a message must cross in many writes
    ::fcntl(ba[1], F_SETPIPE_SZ, 4096);
    // a writes into ab and reads from ba, and b does the reverse, so each receives what the other
    // sends. The 60000-byte argument fills the small pipe many times over while b's reader drains
    // it.
    Receiver a(PipeHandles(ba[0], ab[1]));
    Receiver b(PipeHandles(ab[0], ba[1]));

    const Message big("blob", {std::string(60000, 'z'), "end"});
    ASSERT_TRUE(a.controller.sendMessage(big));
    boost::optional<Message> atB = b.received.pop();
    ASSERT_TRUE(atB);
    EXPECT_EQ(big, *atB);

    ASSERT_TRUE(b.controller.sendMessage(Message("reply", {"ok"})));
    boost::optional<Message> atA = a.received.pop();
    ASSERT_TRUE(atA);
    EXPECT_EQ(Message("reply", {"ok"}), *atA);
}

TEST(PipeIOController, DestructionEndsAReaderThatWaitsForItsPeer)
{
    PipeLink link;  // the test keeps the writing end open: the reader would wait for ever
    auto controller = std::make_unique<PipeIOController>(link.controllerEnds);
    // Gives the reader time to block in its read before destruction starts.
    std::this_thread::sleep_for(50ms);
    // Destruction runs on another thread, so how long it takes can be bounded. It must wake the
    // blocked reader and close both of the controller's handles.
    std::future<void> destroyed = std::async(std::launch::async, [&] { controller.reset(); });
    ASSERT_EQ(std::future_status::ready, destroyed.wait_for(5s));
    EXPECT_EQ(-1, ::fcntl(link.controllerEnds.read, F_GETFD));  // its handles are closed
}

}  // namespace
