// Documents as a whole: messages, levels, extensions, references, ownership of
// the objects read, and documents from a hostile peer.
#include <atomic>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <boost/property_tree/info_parser.hpp>

#include "tests/components/io/bvIOTestDocuments.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"

namespace {

using bvTestIO::CollectingReader;
using bvTestIO::readDocument;
using bvTestIO::writeDocument;

TEST(Serialiser, MessagesOfTwoTypesComeBackInDocumentOrder)
{
    bvTestIO::StartedShaped started;
    started.endpoint = bvNET::Endpoint(bvNET::IPv4Address(10, 1, 2, 3), 1194, bvNET::IPProtocol::TCP);
    const bvTestIO::StartShaped start = bvTestIO::twoEndpointStart();
    // The third write repeats id 1 instead of taking 3, so ids follow objects, not writes, and
    // started, the second object, gets 2.
    const std::string text = writeDocument(bvTestIO::registerShapedMessages, [&](bvIO::BaseWriteInterface& wi) {
        wi.registry.writeMessage(&start, wi);
        wi.registry.writeMessage(&started, wi);
        wi.registry.writeMessage(&start, wi);  // an object written twice keeps its id
    });

    CollectingReader reader(bvTestIO::registerShapedMessages);
    ASSERT_TRUE(readDocument(text, reader));
    ASSERT_EQ(3u, reader.objects.size());
    EXPECT_EQ(bvTestIO::kStartShapedName, reader.objects[0].first);
    EXPECT_EQ(bvTestIO::kStartedShapedName, reader.objects[1].first);
    EXPECT_EQ(bvTestIO::kStartShapedName, reader.objects[2].first);
    EXPECT_EQ(started.endpoint, reader.objects[1].second.as<bvTestIO::StartedShaped>()->endpoint);
    // as<> checks the stored type, so asking for the wrong type gives an empty pointer instead of
    // a cast.
    EXPECT_FALSE(reader.objects[1].second.as<bvTestIO::StartShaped>());  // typed: no wrong cast
    const std::string startWithID1 = "msg com.brevanto.test.Start\n{\n\"\" 1\n";
    EXPECT_EQ(0u, text.find(startWithID1));
    EXPECT_NE(std::string::npos, text.find("StartedNotificationCommand\n{\n\"\" 2\n"));
    // Searching from offset 1 skips the occurrence at 0 and must find the repeated message.
    EXPECT_NE(std::string::npos, text.find(startWithID1, 1));
}

TEST(Serialiser, ReaderWithoutOneTypeFailsAfterReportingEarlierObjects)
{
    const bvTestIO::StartedShaped started;
    const bvTestIO::StartShaped start;
    const std::string text = writeDocument(bvTestIO::registerShapedMessages, [&](bvIO::BaseWriteInterface& wi) {
        wi.registry.writeMessage(&started, wi);
        wi.registry.writeMessage(&start, wi);
        wi.registry.writeMessage(&started, wi);
    });

    // The reader registers only the notification type. The first message is read and reported, the
    // second has no registration and ends the read with false, and the third is never reached.
    CollectingReader reader([](bvIO::MessageRegistry& r) { r.add<bvTestIO::StartedShaped>(bvTestIO::kStartedShapedName); });
    EXPECT_FALSE(readDocument(text, reader));
    ASSERT_EQ(1u, reader.objects.size());
    EXPECT_EQ(bvTestIO::kStartedShapedName, reader.objects[0].first);
}

// Three versions of one record: the second added one extension, the third two.
struct RecordV1
{
    RecordV1() = default;
    explicit RecordV1(bvIO::ReadState&) {}
    void read(bvIO::ReadState& rs) { a = rs.context.readInt(); }
    void write(bvIO::BaseWriteInterface& wi) const { wi.context.writeInt(a); }
    int a = -1;
};

struct RecordV2 : RecordV1
{
    RecordV2() = default;
    explicit RecordV2(bvIO::ReadState& rs) : RecordV1(rs) {}
    // nextExtension moves to the next ext block and isValidExtension tells whether one was there.
    // A document written by RecordV1 has none, so b keeps "default" and present stays false.
    void read(bvIO::ReadState& rs)
    {
        RecordV1::read(rs);
        rs.context.nextExtension();
        present = rs.context.isValidExtension();
        if (present) b = rs.context.readString();
    }
    void write(bvIO::BaseWriteInterface& wi) const
    {
        RecordV1::write(wi);
        // Everything written after startExtension goes into an "ext" block that follows the base's
        // values.
        wi.context.startExtension();
        wi.context.writeString(b);
    }
    std::string b = "default";
    bool present = false;
};

struct RecordV3 : RecordV2
{
    RecordV3() = default;
    explicit RecordV3(bvIO::ReadState& rs) : RecordV2(rs) {}
    void read(bvIO::ReadState&) {}
    void write(bvIO::BaseWriteInterface& wi) const
    {
        RecordV2::write(wi);
        wi.context.startExtension();  // closes the first
        wi.context.writeDouble(c);
        // The second extension holds a sub-message, so a reader that passes over the block must
        // pass over nested blocks too.
        wi.context.startSubMessage();
        wi.context.writeInt(1);
        wi.context.endSubMessage();
    }
    double c = 2.5;
};

// Both sides register the name "record", so the name alone links the written version to the
// reading one. The returned pointer is empty when no object was reported.
template <typename Written, typename Reading>
std::pair<bool, boost::shared_ptr<Reading>> writeAsAndReadAs(const Written& record)
{
    const std::string text = writeDocument([](bvIO::MessageRegistry& r) { r.add<Written>("record"); },
                                           [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&record, wi); });
    CollectingReader reader([](bvIO::MessageRegistry& r) { r.add<Reading>("record"); });
    const bool ok = readDocument(text, reader);
    return {ok, reader.objects.empty() ? boost::shared_ptr<Reading>() : reader.objects[0].second.as<Reading>()};
}

TEST(Serialiser, ExtensionsPassOlderReadersAndDefaultForNewerOnes)
{
    RecordV3 newest;
    newest.a = 5;
    newest.b = "two words";

    // RecordV1 reads only a and still succeeds: the two ext blocks after it are passed over, while
    // a plain value left unread would fail (see LevelsMustBeReadAsWritten).
    const auto older = writeAsAndReadAs<RecordV3, RecordV1>(newest);
    EXPECT_TRUE(older.first);
    EXPECT_EQ(5, older.second->a);

    const auto knowsFirst = writeAsAndReadAs<RecordV3, RecordV2>(newest);
    EXPECT_TRUE(knowsFirst.first);
    EXPECT_TRUE(knowsFirst.second->present);
    EXPECT_EQ("two words", knowsFirst.second->b);

    RecordV1 oldest;
    oldest.a = 9;
    const auto newer = writeAsAndReadAs<RecordV1, RecordV2>(oldest);
    EXPECT_TRUE(newer.first);
    EXPECT_EQ(9, newer.second->a);
    EXPECT_FALSE(newer.second->present);
    EXPECT_EQ("default", newer.second->b);
}

TEST(Serialiser, TwoExtensionsInARowAreTwoSeparateBlocks)
{
    const RecordV3 record;
    const std::string text = writeDocument([](bvIO::MessageRegistry& r) { r.add<RecordV3>("record"); },
                                           [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&record, wi); });
    // The two extensions appear as sibling "ext" blocks inside the message's sub block, and the
    // second one holds its own sub block.
    EXPECT_EQ("msg record\n{\n\"\" 1\nsub\n{\n\"\" -1\next\n{\n\"\" default\n}\next\n{\n\"\" 2.5\nsub\n{\n\"\" 1\n}\n}\n}\n}\n",
              text);
}

// Reads a hand-made document with one registered reader type.
template <typename T>
bool readText(const std::string& text, CollectingReader* out = nullptr)
{
    CollectingReader reader([](bvIO::MessageRegistry& r) { r.add<T>("m"); });
    const bool ok = readDocument(text, reader);
    // Assigning the reader to *out hands the caller the objects reported during this read.
    if (out) *out = reader;
    return ok;
}

struct TwoInts
{
    TwoInts() = default;
    explicit TwoInts(bvIO::ReadState&) {}
    void read(bvIO::ReadState& rs) { a = rs.context.readInt(); }  // leaves any second value unread
    void write(bvIO::BaseWriteInterface&) const {}
    int a = 0;
};

struct IntInSub
{
    IntInSub() = default;
    explicit IntInSub(bvIO::ReadState&) {}
    void read(bvIO::ReadState& rs)
    {
        rs.context.startSubMessage();
        a = rs.context.readInt();
        rs.context.endSubMessage();
    }
    void write(bvIO::BaseWriteInterface&) const {}
    int a = 0;
};

struct StringForSub
{
    StringForSub() = default;
    explicit StringForSub(bvIO::ReadState&) {}
    void read(bvIO::ReadState& rs)
    {
        s = rs.context.readString();
        after = rs.context.readInt();
    }
    void write(bvIO::BaseWriteInterface&) const {}
    std::string s = "unset";
    int after = 0;
};

TEST(Serialiser, LevelsMustBeReadAsWritten)
{
    // A value left unread at the end of a sub-message fails the document.
    EXPECT_FALSE(readText<TwoInts>("msg m\n{\n\"\" 1\nsub\n{\n\"\" 1\n\"\" 2\n}\n}\n"));
    // ... but one left after the message's sub-message is not looked at.
    EXPECT_TRUE(readText<TwoInts>("msg m\n{\n\"\" 1\nsub\n{\n\"\" 1\n}\n\"\" 9\n}\n"));
    // An unread value inside a nested sub-message fails too.
    EXPECT_FALSE(readText<IntInSub>("msg m\n{\n\"\" 1\nsub\n{\nsub\n{\n\"\" 1\n\"\" 2\n}\n}\n}\n"));
    EXPECT_TRUE(readText<IntInSub>("msg m\n{\n\"\" 1\nsub\n{\nsub\n{\n\"\" 4\n}\n}\n}\n"));
    // A value where a sub-message belongs, and a message without its sub-message.
    EXPECT_FALSE(readText<IntInSub>("msg m\n{\n\"\" 1\nsub\n{\n\"\" 4\n}\n}\n"));
    EXPECT_FALSE(readText<TwoInts>("msg m\n{\n\"\" 1\n}\n"));
    // A string read where a sub-message was written is "" and passes over it.
    CollectingReader reader({});
    EXPECT_TRUE(readText<StringForSub>("msg m\n{\n\"\" 1\nsub\n{\nsub\n{\n\"\" 1\n}\n\"\" 8\n}\n}\n", &reader));
    EXPECT_EQ("", reader.objects.at(0).second.as<StringForSub>()->s);
    EXPECT_EQ(8, reader.objects.at(0).second.as<StringForSub>()->after);
    // An int read there fails.
    EXPECT_FALSE(readText<TwoInts>("msg m\n{\n\"\" 1\nsub\n{\nsub\n{\n\"\" 1\n}\n}\n}\n"));
    // Anything but messages at the top fails.
    EXPECT_FALSE(readText<TwoInts>("sub\n{\n}\n"));
    EXPECT_FALSE(readText<TwoInts>("\"\" 1\n"));
}

TEST(Serialiser, MessageIdsOfZeroOrMinusOneFailYetTheObjectIsReported)
{
    // "0" and "-1" parse as ids, so the body is still read and reported before the document fails.
    // For "x" and an empty id only the failure is checked.
    for (const char* id : {"0", "-1", "x", "\"\""}) {
        CollectingReader reader({});
        EXPECT_FALSE(readText<TwoInts>(std::string("msg m\n{\n\"\" ") + id + "\nsub\n{\n\"\" 3\n}\n}\n", &reader)) << id;
        if (std::string(id) == "0" || std::string(id) == "-1") {
            ASSERT_EQ(1u, reader.objects.size()) << id;
            EXPECT_EQ(3, reader.objects[0].second.as<TwoInts>()->a);
        }
    }
    // A message started with a null object carries no id: its sub-message then
    // stands where the id belongs.
    const std::string text = writeDocument([](bvIO::MessageRegistry&) {}, [](bvIO::BaseWriteInterface& wi) {
        // startMessage with nullptr writes no id line, as the expected text shows, so a reader
        // finds "sub" where the id belongs and fails.
        wi.context.startMessage("m", nullptr);
        wi.context.startSubMessage();
        wi.context.writeInt(3);
        wi.context.endSubMessage();
        wi.context.endMessage();
    });
    EXPECT_EQ("msg m\n{\nsub\n{\n\"\" 3\n}\n}\n", text);
    EXPECT_FALSE(readText<TwoInts>(text));
}

// Refers to another top-level object of the same document by its id.
struct Target
{
    Target() = default;
    explicit Target(bvIO::ReadState&) {}
    void read(bvIO::ReadState& rs) { value = rs.context.readInt(); }
    void write(bvIO::BaseWriteInterface& wi) const { wi.context.writeInt(value); }
    int value = 0;
};

struct Referrer
{
    Referrer() = default;
    explicit Referrer(bvIO::ReadState&) {}
    void read(bvIO::ReadState& rs)
    {
        // Each call returns the object already read under the id in the next value line, or an
        // empty pointer for 0.
        target = rs.context.readReferenceUsage();
        none = rs.context.readReferenceUsage();
    }
    void write(bvIO::BaseWriteInterface& wi) const
    {
        // written points at the Target written first, so its id 1 goes out; nullptr goes out as 0.
        wi.context.writeReference(written);
        wi.context.writeReference(nullptr);
    }
    const Target* written = nullptr;
    bvIO::ObjectPtr target, none;
};

void registerReferences(bvIO::MessageRegistry& registry)
{
    registry.add<Target>("target");
    registry.add<Referrer>("referrer");
}

TEST(Serialiser, ReferencesFindEarlierObjectsAndDanglingOnesFail)
{
    Target target;
    target.value = 77;
    Referrer referrer;
    referrer.written = &target;
    const std::string text = writeDocument(registerReferences, [&](bvIO::BaseWriteInterface& wi) {
        wi.registry.writeMessage(&target, wi);
        wi.registry.writeMessage(&referrer, wi);
    });
    EXPECT_EQ("msg target\n{\n\"\" 1\nsub\n{\n\"\" 77\n}\n}\nmsg referrer\n{\n\"\" 2\nsub\n{\n\"\" 1\n\"\" 0\n}\n}\n", text);

    {
        CollectingReader reader(registerReferences);
        ASSERT_TRUE(readDocument(text, reader));
        const auto read = reader.objects.at(1).second.as<Referrer>();
        ASSERT_TRUE(read->target);
        // The reference resolves to the same object the reader reported, not to a second copy.
        EXPECT_EQ(reader.objects.at(0).second.get(), read->target.get());
        EXPECT_EQ(77, read->target.as<Target>()->value);
        EXPECT_FALSE(read->none);
    }
    // An id that no earlier message defined: -1, one not used, or the referrer's own
    // message before it has been recorded.
    for (const char* id : {"-1", "5", "2"}) {
        std::string bad = text;
        // Replaces the four characters of the referrer's `"" 1` with `"" -1`, `"" 5` or `"" 2`. Id
        // 2 is the referrer's own, which is recorded only after its body is read.
        bad.replace(bad.find("\"\" 1\n\"\" 0"), 4, std::string("\"\" ") + id);
        CollectingReader reader(registerReferences);
        EXPECT_FALSE(readDocument(bad, reader)) << id;
    }
}

// Counts its living instances, to see that objects read are freed.
struct Counted
{
    // Every constructor, copies included, increments alive and the destructor decrements it, so
    // alive counts the instances not yet freed.
    Counted() { ++alive; }
    explicit Counted(bvIO::ReadState&) { ++alive; }
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
    void read(bvIO::ReadState& rs) { rs.context.readInt(); }
    void write(bvIO::BaseWriteInterface& wi) const { wi.context.writeInt(1); }
    static std::atomic<int> alive;
};
std::atomic<int> Counted::alive{0};

TEST(Serialiser, ObjectsThatNoReceiverKeepsAreFreed)
{
    const std::string text = "msg c\n{\n\"\" 1\nsub\n{\n\"\" 1\n}\n}\nmsg c\n{\n\"\" 2\nsub\n{\n\"\" 1\n}\n}\n";
    struct Ignoring : bvIO::Reader
    {
        // Counted is registered, but createInterfaces does nothing, so no receiver holds the
        // objects read and both must be gone once read returns.
        void registerMessages(bvIO::MessageRegistry& r) override { r.add<Counted>("c"); }
        void createInterfaces(bvIO::ReadState&) override {}
    };
    {
        Ignoring ignoring;
        std::istringstream in(text);
        EXPECT_TRUE(bvIO::read(in, ignoring));
        EXPECT_EQ(0, Counted::alive.load());
    }
    {
        CollectingReader keeping([](bvIO::MessageRegistry& r) { r.add<Counted>("c"); });
        EXPECT_TRUE(readDocument(text, keeping));
        EXPECT_EQ(2, Counted::alive.load());
        // Clearing the list drops the last holders, so the count returns to 0.
        keeping.objects.clear();
        EXPECT_EQ(0, Counted::alive.load());
    }
    {
        // The object whose read fails is reported and freed as well.
        CollectingReader failing([](bvIO::MessageRegistry& r) { r.add<Counted>("c"); });
        // "x" is not an int, so the read fails. The object is still reported and is freed when
        // failing leaves scope, which the check after the block sees.
        EXPECT_FALSE(readDocument("msg c\n{\n\"\" 1\nsub\n{\n\"\" x\n}\n}\n", failing));
        EXPECT_EQ(1u, failing.objects.size());
    }
    EXPECT_EQ(0, Counted::alive.load());
}

// A command hierarchy whose base does not start the derived object.
struct Tagged
{
    virtual ~Tagged() = default;
    int tag = 0x7a67;
};

struct Command
{
    virtual ~Command() = default;
    virtual std::string name() const = 0;
    void read(bvIO::ReadState&) {}
    void write(bvIO::BaseWriteInterface&) const {}
};

// Command is the second base, so a Command pointer to a Concrete does not point at the object's
// start.
struct Concrete : Tagged, Command
{
    Concrete() = default;
    explicit Concrete(bvIO::ReadState&) {}
    std::string name() const override { return "concrete"; }
    void read(bvIO::ReadState& rs) { payload = rs.context.readString(); }
    void write(bvIO::BaseWriteInterface& wi) const { wi.context.writeString(payload); }
    std::string payload;
};

TEST(Serialiser, ObjectsAreWrittenByDynamicTypeAndTakenAsTheirBases)
{
    Concrete concrete;
    concrete.payload = "through the base";
    const Command* asBase = &concrete;
    const auto registration = [](bvIO::MessageRegistry& r) { r.add<Concrete>("concrete"); };
    const std::string text =
        writeDocument(registration, [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(asBase, wi); });
    EXPECT_EQ("msg concrete\n{\n\"\" 1\nsub\n{\n\"\" \"through the base\"\n}\n}\n", text);

    CollectingReader reader(registration);
    ASSERT_TRUE(readDocument(text, reader));
    const bvIO::ObjectPtr object = reader.objects.at(0).second;
    // The one object read is reached through each of its bases: Command gives the overridden name,
    // Tagged gives the tag that only the constructor set, and the unrelated Target gives nothing.
    const boost::shared_ptr<Command> command = object.as<Command>();
    ASSERT_TRUE(command);
    EXPECT_EQ("concrete", command->name());
    EXPECT_EQ(0x7a67, object.as<Tagged>()->tag);
    EXPECT_EQ("through the base", object.as<Concrete>()->payload);
    EXPECT_FALSE(object.as<Target>());
}

TEST(Serialiser, AMessageCountsOnlyTheUsesItIsToldOf)
{
    bvIO::MessageRegistry registry;
    bvTestIO::registerShapedMessages(registry);
    const bvIO::MessagePtr message = registry.lookup(bvTestIO::kStartShapedName);
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isUsed());
    // Each use() keeps isUsed true, and uses are counted per message, so the notification's
    // message stays unused.
    message->use();
    EXPECT_TRUE(message->isUsed());
    message->use();
    EXPECT_TRUE(message->isUsed());
    EXPECT_FALSE(registry.lookup(bvTestIO::kStartedShapedName)->isUsed()) << "each message counts its own uses";

    // Reading objects of a type is not a use.
    const bvTestIO::StartShaped start = bvTestIO::twoEndpointStart();
    const std::string text = writeDocument(bvTestIO::registerShapedMessages,
                                           [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&start, wi); });
    bvIO::MessagePtr readMessage;
    CollectingReader reader([&](bvIO::MessageRegistry& r) {
        bvTestIO::registerShapedMessages(r);
        // Looked up inside the registration callback, so this is the very message the reader uses
        // while reading.
        readMessage = r.lookup(bvTestIO::kStartShapedName);
    });
    ASSERT_TRUE(readDocument(text, reader));
    ASSERT_EQ(1u, reader.objects.size());
    EXPECT_FALSE(readMessage->isUsed());

    bvIO::Message empty("com.brevanto.test.Empty", bvIO::Message::Reader());
    // A Message built from an empty Reader function throws boost::bad_function_call when read()
    // calls it.
    EXPECT_THROW(empty.read(), boost::bad_function_call);
}

TEST(Serialiser, WritingAnUnregisteredTypeFailsAndWritesNothing)
{
    bvTest::LogCapture log;
    const Target target;
    std::ostringstream out;
    bvTestIO::FunctionWriter writer([](bvIO::MessageRegistry&) {},
                                    [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&target, wi); });
    // Writing returns false, the stream stays empty, and exactly one ERROR line of the "core"
    // category is logged.
    EXPECT_FALSE(bvIO::write(out, writer));
    EXPECT_EQ("", out.str());
    EXPECT_EQ(1u, log.find("Cannot write an object of the unregistered type", "core", "ERROR").size());
}

TEST(Serialiser, StreamsThatAreNotGoodFailAtOnce)
{
    std::istringstream in("msg m\n{\n}\n");
    // The stream is failed before reading starts, so read returns false; an output stream with
    // badbit set makes write return false the same way.
    in.setstate(std::ios::failbit);
    CollectingReader reader(bvTestIO::registerShapedMessages);
    EXPECT_FALSE(bvIO::read(in, reader));

    std::ostringstream out;
    out.setstate(std::ios::badbit);
    bvTestIO::FunctionWriter writer([](bvIO::MessageRegistry&) {}, [](bvIO::BaseWriteInterface&) {});
    EXPECT_FALSE(bvIO::write(out, writer));
}

// A stream whose every write fails, like a full disk.
class FailingBuffer : public std::streambuf
{
protected:
    // Returning eof fails every write. A plain streambuf has no put area, so every character
    // reaches overflow.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(Serialiser, AStreamThatFailsWhileTheTextIsWrittenThrowsWriteError)
{
    FailingBuffer buffer;
    std::ostream out(&buffer);
    const bvTestIO::StartShaped start;
    bvTestIO::FunctionWriter writer(bvTestIO::registerShapedMessages,
                                    [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&start, wi); });
    // An unregistered type or a stream that is already bad gives false. A stream that fails while
    // the text is being written instead makes write throw info_parser_error with the message
    // "write error".
    try {
        bvIO::write(out, writer);
        ADD_FAILURE() << "no exception";
    } catch (const boost::property_tree::info_parser_error& e) {
        EXPECT_EQ("write error", e.message());
    }
}

struct Throwing
{
    Throwing() = default;
    explicit Throwing(bvIO::ReadState&) {}
    void read(bvIO::ReadState&) { throw std::runtime_error("boom"); }
    void write(bvIO::BaseWriteInterface&) const {}
};

TEST(Serialiser, ExceptionsWhileReadingBecomeAFailedRead)
{
    bvTest::LogCapture log;
    // The runtime_error from read() does not escape: the read returns false and logs the
    // exception's message.
    EXPECT_FALSE(readText<Throwing>("msg m\n{\n\"\" 1\nsub\n{\n}\n}\n"));
    EXPECT_TRUE(log.contains("core", "ERROR", "Reading a document failed: boom"));
}

// ---------------------------------------------------------------------------
// Documents from a hostile peer

TEST(Serialiser, DirectiveLinesFailAndNoFileIsOpened)
{
    bvTest::TempDir dir;
    const auto included = dir / "included.info";
    bvTest::writeFile(included, "msg m\n{\n\"\" 1\nsub\n{\n\"\" 1\n}\n}\n");
    const std::string path = included.string();
    const std::string valid = "msg m\n{\n\"\" 1\nsub\n{\n\"\" 2\n}\n}\n";
    // Each text has a line beginning with "#", possibly after spaces and tabs. Every one fails and
    // reports no object, even when a complete valid message comes before that line. The included
    // file holds a valid document, so reading through it would have reported an object.
    for (const std::string& text : {
             "#include \"" + path + "\"\n",
             valid + "  \t#include \"" + path + "\"\n",
             "msg m\n{\n#include \"" + path + "\"\n}\n",
             "#unknown\n" + valid,
             std::string("#\n"),
         }) {
        CollectingReader reader({});
        EXPECT_FALSE(readText<TwoInts>(text, &reader)) << text;
        EXPECT_TRUE(reader.objects.empty()) << text;
    }
    // A "#" that is not first on its line is plain data.
    CollectingReader reader({});
    // The "#" is inside a value line, so it is read back as ordinary string data.
    EXPECT_TRUE(readText<StringForSub>("msg m\n{\n\"\" 1\nsub\n{\n\"\" #include\n\"\" 3\n}\n}\n", &reader));
    EXPECT_EQ("#include", reader.objects.at(0).second.as<StringForSub>()->s);
}

TEST(Serialiser, CountsBeyondWhatTheDocumentHoldsFailAtOnce)
{
    const std::string twoEndpoints = writeDocument(bvTestIO::registerShapedMessages, [](bvIO::BaseWriteInterface& wi) {
        const bvTestIO::StartShaped start = bvTestIO::twoEndpointStart();
        wi.registry.writeMessage(&start, wi);
    });
    const std::string countLine = "sub\n{\n\"\" 2\n";
    ASSERT_NE(std::string::npos, twoEndpoints.find(countLine));
    // The endpoint count "2" is replaced by a huge, a too-large and a negative count. Each read
    // fails, and the object reported keeps none of the two endpoints actually present.
    for (const char* count : {"4294967295", "7", "-1"}) {
        std::string text = twoEndpoints;
        text.replace(text.find(countLine), countLine.size(), std::string("sub\n{\n\"\" ") + count + "\n");
        CollectingReader reader(bvTestIO::registerShapedMessages);
        EXPECT_FALSE(readDocument(text, reader)) << count;
        ASSERT_EQ(1u, reader.objects.size());
        EXPECT_TRUE(reader.objects[0].second.as<bvTestIO::StartShaped>()->endpoints.empty()) << count;
    }
}

TEST(Serialiser, MalformedDocumentsFailCleanly)
{
    const std::string deep = [] {
        std::string text;
        // A million nested "a {" lines, used once left open and once with a million closing
        // braces.
        for (int i = 0; i < 1000000; ++i) text += "a {\n";
        return text;
    }();
    // The cases are: a name with no block, an unclosed block, a stray "}", the unknown escape
    // "\q", an unclosed quote, an unregistered name, a value left unread before an ext block, and
    // the deep nesting. Each must make the read return false.
    for (const std::string& text : {
             std::string("msg"),
             std::string("msg m\n{\n"),
             std::string("}\n"),
             std::string("msg m\n{\n\"\" 1\nsub\n{\n\"\" \\q\n}\n}\n"),
             std::string("msg \"m\n"),
             std::string("msg unknown\n{\n\"\" 1\nsub\n{\n}\n}\n"),
             std::string("msg m\n{\n\"\" 1\nsub\n{\n\"\" 1\n\"\" 2\next\n{\n}\n}\n}\n"),
             deep,
             deep + std::string(1000000, '}'),
         }) {
        CollectingReader reader({});
        EXPECT_FALSE(readText<TwoInts>(text, &reader)) << text.substr(0, 40);
    }
}

}  // namespace
