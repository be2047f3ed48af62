// The document text, byte for byte, and the conversion of value texts.
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/components/io/bvIOTestDocuments.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

namespace {

using bvTestIO::CollectingReader;
using bvTestIO::readDocument;
using bvTestIO::writeDocument;

TEST(PropertyTreeDocument, ConnectedNotificationIsWrittenByteForByteAndReadsBack)
{
    bvTestIO::StartedShaped started;
    started.endpoint = bvNET::Endpoint(bvNET::IPv4Address(192, 0, 2, 10), 443, bvNET::IPProtocol::UDP);

    const std::string text = writeDocument(bvTestIO::registerShapedMessages, [&](bvIO::BaseWriteInterface& wi) {
        wi.registry.writeMessage(&started, wi);
    });

    const std::string expected =
        "msg com.brevanto.vpn.command.StartedNotificationCommand\n"
        "{\n"
        "\"\" 1\n"
        "sub\n"
        "{\n"
        "sub\n"
        "{\n"
        "sub\n"
        "{\n"
        "\"\" 0\n"
        "sub\n"
        "{\n"
        "\"\" 3221225994\n"
        "}\n"
        "sub \"\"\n"
        "}\n"
        "\"\" 443\n"
        "ext\n"
        "{\n"
        "\"\" 17\n"
        "}\n"
        "}\n"
        "}\n"
        "}\n";
    EXPECT_EQ(expected, text);
    EXPECT_EQ(144u, text.size());

    // Reading the text back through the same registrations must give exactly one object under the
    // notification's name with an equal endpoint, so writer and reader agree on this layout.
    CollectingReader reader(bvTestIO::registerShapedMessages);
    ASSERT_TRUE(readDocument(text, reader));
    ASSERT_EQ(1u, reader.objects.size());
    EXPECT_EQ(bvTestIO::kStartedShapedName, reader.objects[0].first);
    const auto read = reader.objects[0].second.as<bvTestIO::StartedShaped>();
    ASSERT_TRUE(read);
    EXPECT_EQ(started.endpoint, read->endpoint);
}

TEST(PropertyTreeDocument, StartRequestShowsEveryRuleOfTheText)
{
    const bvTestIO::StartShaped start = bvTestIO::twoEndpointStart();
    const bvTestIO::StartShaped empty;

    const std::string text = writeDocument(bvTestIO::registerShapedMessages, [&](bvIO::BaseWriteInterface& wi) {
        wi.registry.writeMessage(&start, wi);
        wi.registry.writeMessage(&empty, wi);
    });

    // A list is written as its count ("" 2) followed by its elements. Strings with a space are
    // quoted and "user42" stays bare. The default-constructed second object is the second distinct
    // object, so it gets id 2; it still writes a count of 0 and four quoted empty strings.
    const std::string expected =
        "msg com.brevanto.test.Start\n"
        "{\n"
        "\"\" 1\n"
        "sub\n"
        "{\n"
        "\"\" 2\n"
        "sub\n{\nsub\n{\n\"\" 0\nsub\n{\n\"\" 3221225994\n}\nsub \"\"\n}\n\"\" 443\next\n{\n\"\" 17\n}\n}\n"
        "sub\n{\nsub\n{\n\"\" 0\nsub\n{\n\"\" 3325256711\n}\nsub \"\"\n}\n\"\" 1194\next\n{\n\"\" 6\n}\n}\n"
        "\"\" \"/opt/Brevanto VPN/bin\"\n"
        "\"\" \"/opt/Brevanto VPN/share\"\n"
        "\"\" user42\n"
        "\"\" \"pass word\"\n"
        "}\n"
        "}\n"
        "msg com.brevanto.test.Start\n"
        "{\n"
        "\"\" 2\n"
        "sub\n"
        "{\n"
        "\"\" 0\n"
        "\"\" \"\"\n"
        "\"\" \"\"\n"
        "\"\" \"\"\n"
        "\"\" \"\"\n"
        "}\n"
        "}\n";
    EXPECT_EQ(expected, text);

    CollectingReader reader(bvTestIO::registerShapedMessages);
    ASSERT_TRUE(readDocument(text, reader));
    ASSERT_EQ(2u, reader.objects.size());
    const auto read = reader.objects[0].second.as<bvTestIO::StartShaped>();
    ASSERT_TRUE(read);
    EXPECT_EQ(start.endpoints, read->endpoints);
    EXPECT_EQ(start.applicationPath, read->applicationPath);
    EXPECT_EQ(start.resourcePath, read->resourcePath);
    EXPECT_EQ(start.userID, read->userID);
    EXPECT_EQ(start.password, read->password);
    // The empty object reads back with no endpoints and the document still succeeds, so a count of
    // 0 reads no element and the four strings after it line up.
    EXPECT_TRUE(reader.objects[1].second.as<bvTestIO::StartShaped>()->endpoints.empty());
}

TEST(PropertyTreeDocument, EmptyDocumentIsEmptyTextAndReadsWithoutObjects)
{
    // With no registrations and nothing written, the document is zero bytes. Zero bytes read back
    // as success with no objects, not as a malformed document.
    EXPECT_EQ("", writeDocument([](bvIO::MessageRegistry&) {}, [](bvIO::BaseWriteInterface&) {}));
    CollectingReader reader(bvTestIO::registerShapedMessages);
    EXPECT_TRUE(readDocument("", reader));
    EXPECT_TRUE(reader.objects.empty());
}

// One value of each kind, written by the test and read back by a probe.
struct Values
{
    Values() = default;
    explicit Values(bvIO::ReadState&) {}

    // Every value line has the empty key "", so values are matched by position alone; read() must
    // call the matching readers in exactly this order.
    void write(bvIO::BaseWriteInterface& wi) const
    {
        wi.context.writeBool(flag);
        wi.context.writeChar(character);
        wi.context.writeUChar(byte);
        wi.context.writeShort(small);
        wi.context.writeUShort(smallUnsigned);
        wi.context.writeInt(number);
        wi.context.writeUInt(numberUnsigned);
        wi.context.writeInt64(big);
        wi.context.writeUInt64(bigUnsigned);
        wi.context.writeFloat(single);
        wi.context.writeDouble(twice);
        wi.context.writeString(text);
        // writeCString gets text.c_str(), so it sees only the bytes before the first NUL; with the
        // test's text that is just "a".
        wi.context.writeCString(text.c_str());
    }

    void read(bvIO::ReadState& rs)
    {
        flag = rs.context.readBool();
        character = rs.context.readChar();
        byte = rs.context.readUChar();
        small = rs.context.readShort();
        smallUnsigned = rs.context.readUShort();
        number = rs.context.readInt();
        numberUnsigned = rs.context.readUInt();
        big = rs.context.readInt64();
        bigUnsigned = rs.context.readUInt64();
        single = rs.context.readFloat();
        twice = rs.context.readDouble();
        text = rs.context.readString();
        // Assigning the returned characters to a std::string copies them up to the first NUL.
        cText = rs.context.readCString().get();
    }

    bool flag = false;
    char character = 0;
    unsigned char byte = 0;
    short small = 0;
    unsigned short smallUnsigned = 0;
    int number = 0;
    unsigned int numberUnsigned = 0;
    long long big = 0;
    unsigned long long bigUnsigned = 0;
    float single = 0;
    double twice = 0;
    std::string text;
    std::string cText;
};

void registerValues(bvIO::MessageRegistry& registry)
{
    registry.add<Values>("v");
}

TEST(PropertyTreeDocument, ValuesHaveTheirExactTextsAndEscapesAndReadBack)
{
    Values v;
    v.flag = true;
    v.character = '\0';
    v.byte = 0xff;
    v.small = -32768;
    v.smallUnsigned = 65535;
    v.number = -2147483647 - 1;
    v.numberUnsigned = 4294967295u;
    v.big = std::numeric_limits<long long>::min();
    v.bigUnsigned = std::numeric_limits<unsigned long long>::max();
    // 0.1f is written with 9 significant digits (0.100000001) and 0.1 with 17
    // (0.10000000000000001). These digit counts always read back to the same float and double,
    // which is why the exact comparisons below can hold.
    v.single = 0.1f;
    v.twice = 0.1;
    // The length 17 is passed because the literal holds a NUL right after "a"; the const char*
    // constructor would stop there.
    v.text = std::string("a\0b\"c\\d\n\t;{}\a\b\f\r\v", 17);

    const std::string text = writeDocument(registerValues, [&](bvIO::BaseWriteInterface& wi) {
        wi.registry.writeMessage(&v, wi);
    });
    // NUL, quote, backslash, line feed and \a \b \f \r \v become backslash pairs. The tab, ';',
    // '{' and '}' stay raw inside the quotes. The unsigned char 0xff is written as one raw byte,
    // not as a number.
    EXPECT_EQ(
        "msg v\n{\n\"\" 1\nsub\n{\n"
        "\"\" 1\n"
        "\"\" \"\\0\"\n"  // quoted: a bare leading backslash would not read back
        "\"\" \xff\n"
        "\"\" -32768\n"
        "\"\" 65535\n"
        "\"\" -2147483648\n"
        "\"\" 4294967295\n"
        "\"\" -9223372036854775808\n"
        "\"\" 18446744073709551615\n"
        "\"\" 0.100000001\n"
        "\"\" 0.10000000000000001\n"
        "\"\" \"a\\0b\\\"c\\\\d\\n\t;{}\\a\\b\\f\\r\\v\"\n"
        "\"\" a\n"
        "}\n}\n",
        text);

    CollectingReader reader(registerValues);
    ASSERT_TRUE(readDocument(text, reader));
    ASSERT_EQ(1u, reader.objects.size());
    const auto read = reader.objects[0].second.as<Values>();
    EXPECT_EQ(v.flag, read->flag);
    EXPECT_EQ(v.character, read->character);
    EXPECT_EQ(v.byte, read->byte);
    EXPECT_EQ(v.small, read->small);
    EXPECT_EQ(v.smallUnsigned, read->smallUnsigned);
    EXPECT_EQ(v.number, read->number);
    EXPECT_EQ(v.numberUnsigned, read->numberUnsigned);
    EXPECT_EQ(v.big, read->big);
    EXPECT_EQ(v.bigUnsigned, read->bigUnsigned);
    EXPECT_EQ(v.single, read->single);
    EXPECT_EQ(v.twice, read->twice);
    EXPECT_EQ(v.text, read->text);  // NUL and line feed inside survive
    EXPECT_EQ("a", read->cText);    // a C string ends at its NUL
}

TEST(PropertyTreeDocument, ValuesStartingWithAnEscapeAreQuotedAndReadBack)
{
    struct Row
    {
        std::string value;
        const char* line;
    };
    // A value whose first byte is escaped is put in quotes. A backslash further inside stays bare
    // but is still doubled, as the last row shows.
    const Row rows[] = {
        {"\\", "\"\" \"\\\\\"\n"},
        {"\\leading backslash", "\"\" \"\\\\leading backslash\"\n"},
        {"\nfirst", "\"\" \"\\nfirst\"\n"},
        {std::string("\0x", 2), "\"\" \"\\0x\"\n"},
        {"in\\side", "\"\" in\\\\side\n"},  // bare: the backslash is not first
    };
    for (const Row& row : rows) {
        Values v;
        v.text = row.value;
        const std::string text = writeDocument(registerValues, [&](bvIO::BaseWriteInterface& wi) {
            wi.registry.writeMessage(&v, wi);
        });
        // Each row's exact line must appear in the document, and the value must then read back
        // unchanged.
        EXPECT_NE(std::string::npos, text.find(row.line)) << row.line;
        CollectingReader reader(registerValues);
        ASSERT_TRUE(readDocument(text, reader)) << row.line;
        EXPECT_EQ(row.value, reader.objects.at(0).second.as<Values>()->text);
    }
}

TEST(PropertyTreeDocument, NumbersAreWrittenTheSameUnderAnyLocale)
{
    // A German locale, built into a folder of the test's own: its decimal point is
    // a comma, which the C library's number formatting follows.
    bvTest::TempDir dir;
    // localedef builds the locale into the test's own folder, so nothing is installed system-wide.
    // Its output is discarded, and success is judged by the folder existing, not by the exit
    // status.
    const std::string command =
        "/usr/bin/localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    const bool built = std::system(command.c_str()) != -1 && boost::filesystem::exists(dir / "de_DE.UTF-8");
    BV_REQUIRE(built ? "" : "localedef cannot build de_DE.UTF-8 here (package locales)");
    // LOCPATH points the C library's locale lookup at that folder while this object lives.
    bvTest::ScopedEnvironment locales("LOCPATH", dir.path().string());
    // setlocale acts on the whole process. The previous LC_NUMERIC name is therefore copied into a
    // string, because the returned pointer can be overwritten by the next setlocale, and it is put
    // back when the test ends. Destructors run in reverse order, so the locale is restored before
    // LOCPATH is.
    struct RestoreLocale
    {
        std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
        ~RestoreLocale() { std::setlocale(LC_NUMERIC, numeric.c_str()); }
    } restore;
    ASSERT_NE(nullptr, std::setlocale(LC_NUMERIC, "de_DE.UTF-8"));
    char printed[16];
    // This proves the locale took effect: %.9g of 0.5 prints "0,5" with a comma. The "0.5"
    // expected below then shows the writer does not follow the locale.
    std::snprintf(printed, sizeof printed, "%.9g", 0.5);
    ASSERT_STREQ("0,5", printed);

    Values v;
    v.single = 0.5f;
    v.twice = -2.25e-5;
    const std::string text = writeDocument(registerValues, [&](bvIO::BaseWriteInterface& wi) {
        wi.registry.writeMessage(&v, wi);
    });
    // -2.25e-5 is written with 17 significant digits as -2.2500000000000001e-05. Both values must
    // use a point and read back exactly while the comma locale is still active.
    EXPECT_NE(std::string::npos, text.find("\n\"\" 0.5\n\"\" -2.2500000000000001e-05\n")) << text;
    CollectingReader reader(registerValues);
    ASSERT_TRUE(readDocument(text, reader));
    EXPECT_EQ(v.single, reader.objects.at(0).second.as<Values>()->single);
    EXPECT_EQ(v.twice, reader.objects.at(0).second.as<Values>()->twice);
}

TEST(PropertyTreeDocument, SpecialFloatingValuesHaveTheirTexts)
{
    struct Row
    {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {1e300, "1.0000000000000001e+300"},
    };
    for (const Row& row : rows) {
        // One is rebuilt for each row, and its read() does nothing because only the written text
        // is checked.
        struct One
        {
            One() = default;
            explicit One(bvIO::ReadState&) {}
            void read(bvIO::ReadState&) {}
            void write(bvIO::BaseWriteInterface& wi) const { wi.context.writeDouble(value); }
            double value = 0;
        } one;
        one.value = row.value;
        const std::string text = writeDocument([](bvIO::MessageRegistry& r) { r.add<One>("d"); },
                                               [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&one, wi); });
        // NaN is written as "nan" or "-nan" according to its sign, infinities as "inf" and "-inf",
        // and 1e300 in exponent form with 17 significant digits.
        EXPECT_EQ(std::string("msg d\n{\n\"\" 1\nsub\n{\n\"\" ") + row.text + "\n}\n}\n", text) << row.text;
    }
}

// Writes a string value and reads it back as another kind.
struct Probe
{
    enum Kind { Float, Double, Short, UShort, UInt, Int, Bool, Char, String };

    Probe() = default;
    explicit Probe(bvIO::ReadState&) {}

    // Every probe writes its text as a string, so the document always holds the row's text as one
    // value line; only the reading side varies.
    void write(bvIO::BaseWriteInterface& wi) const { wi.context.writeString(text); }

    // Every numeric kind is stored into the double number so one field can be checked for all
    // rows. Bool gives 0 or 1 and Char gives the character's code.
    void read(bvIO::ReadState& rs)
    {
        switch (kind) {
        case Float: number = rs.context.readFloat(); break;
        case Double: number = rs.context.readDouble(); break;
        case Short: number = rs.context.readShort(); break;
        case UShort: number = rs.context.readUShort(); break;
        case UInt: number = rs.context.readUInt(); break;
        case Int: number = rs.context.readInt(); break;
        case Bool: number = rs.context.readBool(); break;
        case Char: number = rs.context.readChar(); break;
        case String: text = rs.context.readString(); break;
        }
    }

    // The object being read is created inside the read through the ReadState constructor, so the
    // test cannot set a field on it. It sets this shared value before each read instead.
    static Kind kind;  // what the reading side asks for
    std::string text;
    // -12345 is never expected. Rows that fail to convert expect 0, so a failed read still returns
    // 0 and overwrites this start value.
    double number = -12345;
};

Probe::Kind Probe::kind = Probe::String;

TEST(PropertyTreeDocument, ValueTextsConvertOrFailAsTheirKindsSay)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row
    {
        const char* text;
        Probe::Kind kind;
        bool converts;
        double number;  // NaN: expect a NaN
    };
    // Floats accept nan and inf spellings in any case, including "nan(1)" and "+Infinity". A
    // leading or trailing space, a lone "-", an incomplete exponent or a "0x" prefix fails. "-1"
    // wraps into unsigned kinds (65535, 4294967295), while "70000", "32768" and "2147483648" fail
    // as out of range. Bool takes only numbers equal to 0 or 1, and Char needs exactly one
    // character.
    const Row rows[] = {
        {"-nan", Probe::Float, true, nan},
        {"nan(1)", Probe::Float, true, nan},
        {"NaN", Probe::Double, true, nan},
        {"INF", Probe::Float, true, inf},
        {"+Infinity", Probe::Float, true, inf},
        {"-inf", Probe::Double, true, -inf},
        {"1e", Probe::Float, false, 0},
        {"1.5 ", Probe::Float, false, 0},
        {" 1.5", Probe::Double, false, 0},
        {"2.5e3", Probe::Double, true, 2500},
        {"-", Probe::Double, false, 0},
        {"-1", Probe::UShort, true, 65535},
        {"70000", Probe::UShort, false, 0},
        {"-32768", Probe::Short, true, -32768},
        {"32768", Probe::Short, false, 0},
        {"-0000\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01", Probe::Short, false, 0},
        {"655\xdd" "35", Probe::UShort, false, 0},
        {"-1", Probe::UInt, true, 4294967295.0},
        {"+7", Probe::Int, true, 7},
        {" 5", Probe::Int, false, 0},
        {"5 ", Probe::Int, false, 0},
        {"0x10", Probe::Int, false, 0},
        {"2147483648", Probe::Int, false, 0},
        {"", Probe::Int, false, 0},
        {"", Probe::Double, false, 0},
        {"", Probe::Bool, false, 0},
        {"001", Probe::Bool, true, 1},
        {"-0", Probe::Bool, true, 0},
        {"-1", Probe::Bool, false, 0},
        {"2", Probe::Bool, false, 0},
        {"ab", Probe::Char, false, 0},
        {"", Probe::Char, false, 0},
    };
    for (const Row& row : rows) {
        Probe written;
        written.text = row.text;
        const std::string text = writeDocument([](bvIO::MessageRegistry& r) { r.add<Probe>("p"); },
                                               [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&written, wi); });
        Probe::kind = row.kind;
        CollectingReader reader([](bvIO::MessageRegistry& r) { r.add<Probe>("p"); });
        // A value that does not convert fails the whole document, yet the object is still
        // reported, as the size check below requires.
        EXPECT_EQ(row.converts, readDocument(text, reader)) << '"' << row.text << '"';
        ASSERT_EQ(1u, reader.objects.size());
        const double number = reader.objects[0].second.as<Probe>()->number;
        if (std::isnan(row.number))
            EXPECT_TRUE(std::isnan(number)) << row.text;
        else
            EXPECT_EQ(row.number, number) << '"' << row.text << '"';
    }

    // An empty text fails for Int, Double, Bool and Char above, but reads back as an empty String.
    Probe empty;
    const std::string text = writeDocument([](bvIO::MessageRegistry& r) { r.add<Probe>("p"); },
                                           [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&empty, wi); });
    Probe::kind = Probe::String;
    CollectingReader reader([](bvIO::MessageRegistry& r) { r.add<Probe>("p"); });
    EXPECT_TRUE(readDocument(text, reader));
    EXPECT_EQ("", reader.objects.at(0).second.as<Probe>()->text);
}

// Array writes put one value per element and no count.
struct Arrays
{
    Arrays() = default;
    explicit Arrays(bvIO::ReadState&) {}

    // No count is written, so the reader must already know each length: 3 elements, a string, then
    // 2 elements.
    void write(bvIO::BaseWriteInterface& wi) const
    {
        wi.context.writeIntArray(numbers, 3);
        wi.context.writeString("x");
        wi.context.writeIntArray(numbers, 2);
    }

    void read(bvIO::ReadState& rs)
    {
        rs.context.readIntArray(first, 3);
        rs.context.readIntArray(second, 3);  // one more than written: the string fails
    }

    int numbers[3] = {-1, 2, 30};
    int first[3] = {};
    int second[3] = {7, 7, 7};
};

TEST(PropertyTreeDocument, ArraysAreRunsOfValuesAndStopAtTheFirstFailure)
{
    const Arrays arrays;
    const auto registration = [](bvIO::MessageRegistry& r) { r.add<Arrays>("a"); };
    const std::string text =
        writeDocument(registration, [&](bvIO::BaseWriteInterface& wi) { wi.registry.writeMessage(&arrays, wi); });
    // Each array element is its own value line, and the string sits between the two runs.
    EXPECT_EQ("msg a\n{\n\"\" 1\nsub\n{\n\"\" -1\n\"\" 2\n\"\" 30\n\"\" x\n\"\" -1\n\"\" 2\n}\n}\n", text);

    CollectingReader reader(registration);
    // The document fails because the second readIntArray meets "x" as its first element.
    EXPECT_FALSE(readDocument(text, reader));
    const auto read = reader.objects.at(0).second.as<Arrays>();
    EXPECT_EQ(-1, read->first[0]);
    EXPECT_EQ(30, read->first[2]);
    EXPECT_EQ(0, read->second[0]);  // the failing element gets 0 ...
    EXPECT_EQ(7, read->second[1]);  // ... and the rest are not touched
    EXPECT_EQ(7, read->second[2]);
}

}  // namespace
