/*
 * Checks Sha1: digests of whole strings and byte vectors against known values, and the empty Sha1
 * that stands for no digest at all. It also checks parsing and comparing hex texts, conversion to
 * bytes, and Sha1::Encoder, which hashes data fed in pieces. A digest is held as 40 hexadecimal
 * digits, upper case when computed and as given when parsed.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/core/bvCORSha1.h"

namespace {

using bvCOR::Sha1;

struct KnownDigest
{
    std::string data;
    const char* digest;
};

// Google Test prints a failing parameter; printing only the byte count keeps the million-byte row
// from flooding the output.
void PrintTo(const KnownDigest& c, std::ostream* os)
{
    *os << c.data.size() << " bytes";
}

class Sha1Known : public ::testing::TestWithParam<KnownDigest>
{
};

// The text is 40 upper-case digits in standard output order, from a string and
// from the same bytes as a vector.
TEST_P(Sha1Known, GivesTheStandardDigestInUpperCase)
{
    const KnownDigest& c = GetParam();
    EXPECT_EQ(c.digest, Sha1(c.data).str());
    EXPECT_EQ(c.digest, Sha1(std::vector<std::uint8_t>(c.data.begin(), c.data.end())).str());
}

// The zero-byte rows check that input is not cut at the first zero, and the million-byte row runs
// through many 64-byte blocks.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Sha1Known,
    ::testing::Values(KnownDigest{"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
                      KnownDigest{"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
                      KnownDigest{"The quick brown fox jumps over the lazy dog",
                                  "2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12"},
                      // Every byte counts, zeros included; "a" alone gives 86F7E437...
                      KnownDigest{std::string("a\0b", 3), "4A3DEC2D1F8245280855C42DB0EE4239F917FDB8"},
                      KnownDigest{std::string(3, '\0'), "29E2DCFBB16F63BB0254DF7585A15BB6FB5E927D"},
                      KnownDigest{std::string(1000000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"}));

TEST(Sha1, EmptyDigestIsNotTheDigestOfNoData)
{
    // Sha1() holds no digest: its text and bytes are empty, and it differs from the digest of zero
    // bytes of input.
    EXPECT_TRUE(Sha1().isEmpty());
    EXPECT_EQ("", Sha1().str());
    EXPECT_FALSE(Sha1(std::string()).isEmpty());
    EXPECT_NE(Sha1(), Sha1(std::string()));
    EXPECT_EQ(Sha1(), Sha1());
    EXPECT_TRUE(Sha1().toBytes().empty());
}

// Equality ignores letter case but not length, so a digest published in lower
// case equals the one computed here.
TEST(Sha1, EqualityIgnoresCaseButNotLength)
{
    const Sha1 abc("abc");
    const Sha1 lower = Sha1::fromString("a9993e364706816aba3e25717850c26c9cd0d89d");
    // fromString keeps the text as given, lower case included.
    EXPECT_EQ("a9993e364706816aba3e25717850c26c9cd0d89d", lower.str());
    EXPECT_TRUE(abc.equals(lower));
    EXPECT_TRUE(lower == abc);
    EXPECT_FALSE(abc.equals(Sha1("abd")));
    // An empty Sha1 equals no filled one, in either order.
    EXPECT_FALSE(abc.equals(Sha1()));
    EXPECT_FALSE(Sha1().equals(abc));
}

struct TextCase
{
    const char* text;
    bool kept;
};

// Prints the text in quotes, so a trailing space in a parameter is visible.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << "\"" << c.text << "\"";
}

class Sha1FromString : public ::testing::TestWithParam<TextCase>
{
};

// Only a text of exactly 40 hexadecimal digits becomes a digest.
TEST_P(Sha1FromString, KeepsOnlyFortyHexDigits)
{
    const Sha1 digest = Sha1::fromString(GetParam().text);
    // A rejected text gives the empty Sha1, whose str() is empty.
    EXPECT_EQ(GetParam().kept ? GetParam().text : "", digest.str());
}

// The rejected rows have 39 and 41 digits, a non-hex letter, a trailing space, or no text; mixed
// case is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, Sha1FromString,
    ::testing::Values(TextCase{"A9993E364706816ABA3E25717850C26C9CD0D89D", true},
                      TextCase{"a9993E364706816aba3e25717850c26c9cd0d89d", true},
                      TextCase{"A9993E364706816ABA3E25717850C26C9CD0D89", false},
                      TextCase{"A9993E364706816ABA3E25717850C26C9CD0D89D0", false},
                      TextCase{"G9993E364706816ABA3E25717850C26C9CD0D89D", false},
                      TextCase{"A9993E364706816ABA3E25717850C26C9CD0D89 ", false}, TextCase{"", false}));

TEST(Sha1, SwapExchangesTexts)
{
    Sha1 a("abc");
    Sha1 b;
    a.swap(b);
    EXPECT_TRUE(a.isEmpty());
    // swap exchanges the held texts whole, the empty state included.
    EXPECT_EQ("A9993E364706816ABA3E25717850C26C9CD0D89D", b.str());
}

TEST(Sha1, ToBytesGivesBackTheDigestBytes)
{
    const Sha1 digest("abc");
    const std::vector<std::uint8_t> bytes = digest.toBytes();
    // 20 bytes, each from two hex digits of the text, in the text's order.
    const std::vector<std::uint8_t> expected{0xA9, 0x99, 0x3E, 0x36, 0x47, 0x06, 0x81, 0x6A, 0xBA, 0x3E,
                                             0x25, 0x71, 0x78, 0x50, 0xC2, 0x6C, 0x9C, 0xD0, 0xD8, 0x9D};
    EXPECT_EQ(expected, bytes);
}

// Pieces of any size, fed in order, give the digest of the whole; asking for the
// digest leaves the running state alone.
TEST(Sha1Encoder, PiecesGiveTheDigestOfTheWhole)
{
    std::vector<std::uint8_t> data;
    // 4100 runs of the values 0 to 255 give 1,049,600 bytes, enough to cross many 64-byte blocks.
    for (int i = 0; i < 4100; ++i)
        for (int b = 0; b < 256; ++b)
            data.push_back(static_cast<std::uint8_t>(b));
    const char* whole = "AE31A2CFBF5922B7BBF31AD753C4B614FF852A4B";

    // Piece sizes of 1, just under, at and well past the 64-byte block, and the whole at once,
    // must all agree.
    for (std::size_t piece : {std::size_t(1), std::size_t(63), std::size_t(64), std::size_t(1000), data.size()}) {
        Sha1::Encoder encoder;
        for (std::size_t at = 0; at < data.size(); at += piece) {
            const std::size_t n = std::min(piece, data.size() - at);
            encoder.update(std::vector<std::uint8_t>(data.begin() + at, data.begin() + at + n));
        }
        EXPECT_EQ(whole, encoder.digest().str()) << "pieces of " << piece;
        // A second digest() equals the first, so taking a digest does not finish the running
        // state.
        EXPECT_EQ(whole, encoder.digest().str()) << "second digest, pieces of " << piece;
    }
    EXPECT_EQ(whole, Sha1(data).str());
}

TEST(Sha1Encoder, DigestCanBeTakenBetweenPieces)
{
    Sha1::Encoder encoder;
    encoder.update("ab", 2);
    // The digest after "ab" is that of "ab" alone, and feeding "c" afterwards continues the same
    // stream to the digest of "abc".
    EXPECT_EQ(Sha1(std::string("ab")), encoder.digest());
    encoder.update("c", 1);
    EXPECT_EQ("A9993E364706816ABA3E25717850C26C9CD0D89D", encoder.digest().str());
    // An encoder fed nothing gives the digest of no data, not the empty Sha1.
    EXPECT_EQ("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709", Sha1::Encoder().digest().str());
}

TEST(Sha1Encoder, StringPiecesCountEveryByte)
{
    const std::string whole("a\0b\0\0c", 6);
    Sha1::Encoder encoder;
    // update returns the encoder, so calls chain; an empty piece adds nothing.
    encoder.update(whole.substr(0, 2)).update(std::string()).update(whole.substr(2));
    EXPECT_EQ(Sha1(whole), encoder.digest());
    EXPECT_NE(Sha1(std::string("abc")), encoder.digest()) << "the zero bytes were dropped";
    EXPECT_EQ(Sha1(std::vector<std::uint8_t>(whole.begin(), whole.end())), encoder.digest());
}

TEST(Sha1, ShortStringIsTheFirstFiveDigits)
{
    // shortString gives the first five digits of the text, and the empty string for the empty
    // Sha1.
    EXPECT_EQ("A9993", Sha1(std::string("abc")).shortString());
    EXPECT_EQ("", Sha1().shortString());
}

}  // namespace
