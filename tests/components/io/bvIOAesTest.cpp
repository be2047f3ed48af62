/*
 * Checks the AES helpers against an independent computation and by what they refuse. encrypt and
 * decrypt wrap AesDoEncrypt and AesDoDecrypt with a pass phrase and the fixture's KeyWrapping
 * factors, turning a null result into an empty string or ok false. The cases pin the cipher
 * length, the exact bytes, what decryption rejects, which part of the pass phrase reaches the key,
 * and the wrapped text. The digest test checks the return codes and texts of SHA1String and
 * HashString.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/io/bvIOAes.h"
#include "tests/components/io/bvIOIndependentCipher.h"
#include "tests/support/bvTestTempDir.h"

namespace {

// Fixture factors, deliberately not the built-in ones.
const bvIO::KeyWrapping kWrapping{31337, -271828};

const std::string kPassPhrase = "Zq4Rt2Ni4Ab6Vd1Im5Hf0Ks3Wz5Ci4Bh5Ie0Wd5Yk6Wb2Gvi";  // 48 characters

// `length` is passed by pointer: it goes in as the plain length and comes back as the cipher
// length, which is why the result is read with it; a null result gives an empty string.
std::string encrypt(const std::string& passPhrase, const std::string& plain,
                    const bvIO::KeyWrapping& wrapping = kWrapping)
{
    std::vector<unsigned char> data(plain.begin(), plain.end());
    int length = static_cast<int>(data.size());
    auto out = AesDoEncrypt(reinterpret_cast<const unsigned char*>(passPhrase.c_str()), data.data(), &length, wrapping);
    if (!out) return std::string();
    return std::string(reinterpret_cast<const char*>(out.get()), length);
}

// Empty optional-like result: `ok` false when decryption refused the data.
struct Decrypted
{
    bool ok;
    std::string plain;
};

// Same shape as encrypt; a null result means the data was refused and gives ok false.
Decrypted decrypt(const std::string& passPhrase, const std::string& cipher,
                  const bvIO::KeyWrapping& wrapping = kWrapping)
{
    std::vector<unsigned char> data(cipher.begin(), cipher.end());
    int length = static_cast<int>(data.size());
    auto out = AesDoDecrypt(reinterpret_cast<const unsigned char*>(passPhrase.c_str()), data.data(), &length, wrapping);
    if (!out) return {false, std::string()};
    return {true, std::string(reinterpret_cast<const char*>(out.get()), length)};
}

// Deterministic plaintext of the alphabet repeated; length 28 gives a to z, then "ab".
std::string text(size_t length)
{
    std::string s;
    for (size_t i = 0; i < length; ++i) s.push_back(static_cast<char>('a' + i % 26));
    return s;
}

}  // namespace

TEST(Aes, EncryptionMatchesAnIndependentComputation)
{
    struct Case
    {
        std::string passPhrase;
        size_t plainLength;
        size_t cipherLength;
    };
    // The cipher length is the plain length rounded up to the next multiple of 16, with a whole
    // extra block when it already is one: 201 gives 208, 15 gives 16 and 17 gives 32, while 32
    // gives 48 and 0 gives 16.
    const std::vector<Case> cases = {
        {kPassPhrase, 201, 208},
        {kPassPhrase, 32, 48},
        {kPassPhrase, 0, 16},
        {"x", 15, 16},
        {std::string(300, 'k') + "tail", 40, 48},       // longer than any fixed buffer would allow
        {"p\xC3\xA4ss\xE2\x82\xAC phrase", 17, 32},     // bytes above 127 count negatively in the sum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passPhrase.substr(0, 20) + " / " + std::to_string(c.plainLength));
        // A fresh folder per case holds the independent computation's files.
        bvTest::TempDir dir;
        const std::string plain = text(c.plainLength);
        const std::string ours = encrypt(c.passPhrase, plain);
        EXPECT_EQ(c.cipherLength, ours.size());
        EXPECT_EQ(bvTest::encryptIndependently(dir, c.passPhrase, kWrapping, plain), ours);
        const Decrypted back = decrypt(c.passPhrase, ours);
        EXPECT_TRUE(back.ok);
        EXPECT_EQ(plain, back.plain);
    }
}

TEST(Aes, DecryptionRefusesWhatThisPassPhraseDidNotEncrypt)
{
    const std::string plain = text(201);
    const std::string cipher = encrypt(kPassPhrase, plain);
    ASSERT_EQ(208u, cipher.size());
    std::string lastByteFlipped = cipher;
    // Flipping one bit of the last byte damages the block that carries the padding.
    lastByteFlipped.back() ^= 0x01;
    struct Case
    {
        const char* what;
        std::string passPhrase;
        std::string data;
        bvIO::KeyWrapping wrapping;
    };
    // Every case must give ok false and no text: data cut to 192 bytes ends on a block that was
    // not the padded one, and 200 bytes is not a multiple of 16.
    const std::vector<Case> cases = {
        {"wrong pass phrase", kPassPhrase + "!", cipher, kWrapping},
        {"other wrapping factors", kPassPhrase, cipher, bvIO::KeyWrapping()},
        {"damaged last block", kPassPhrase, lastByteFlipped, kWrapping},
        {"truncated to whole blocks", kPassPhrase, cipher.substr(0, 192), kWrapping},
        {"not whole blocks", kPassPhrase, cipher.substr(0, 200), kWrapping},
        {"empty", kPassPhrase, std::string(), kWrapping},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Decrypted back = decrypt(c.passPhrase, c.data, c.wrapping);
        EXPECT_FALSE(back.ok);
        EXPECT_TRUE(back.plain.empty());
    }
}

TEST(Aes, KeyDependsOnlyOnTheLeadingPartOfTheWrappedText)
{
    // Fixed key and vector: equal first blocks for equal first 16 bytes.
    const std::string a = encrypt(kPassPhrase, text(16) + "first");
    const std::string b = encrypt(kPassPhrase, text(16) + "second document");
    EXPECT_EQ(a.substr(0, 16), b.substr(0, 16));
    EXPECT_NE(a.substr(16), b.substr(16));

    // The leading number's digits push as many trailing characters out of the
    // key material; two pass phrases of equal length and byte sum that differ
    // only there give the same key. A difference further in does not.
    std::string swappedAtEnd = kPassPhrase;
    // The phrase is 48 ASCII characters with a positive sum, so the leading number (31337 times
    // that sum) has at least five digits and the last characters fall outside the first 48 bytes
    // of the wrapped text. Swapping positions 46 and 47 keeps the sum, so both numbers and those
    // 48 bytes are unchanged; swapping 0 and 1 changes them.
    ASSERT_EQ(48u, kPassPhrase.size());
    std::swap(swappedAtEnd[46], swappedAtEnd[47]);
    std::string swappedAtStart = kPassPhrase;
    std::swap(swappedAtStart[0], swappedAtStart[1]);
    const std::string plain = text(40);
    EXPECT_EQ(encrypt(kPassPhrase, plain), encrypt(swappedAtEnd, plain));
    EXPECT_NE(encrypt(kPassPhrase, plain), encrypt(swappedAtStart, plain));
}

TEST(Aes, WrappedTextIsTheTwoNumbersAroundThePassPhrase)
{
    std::string wrapped;
    // The wrapped text is the sum times the first factor, the pass phrase, then the sum times the
    // second: 195*2 = 390 and 195*3 = 585.
    ASSERT_TRUE(bvIO::wrapPassPhrase("ab", {2, 3}, wrapped));  // sum 97 + 98 = 195
    EXPECT_EQ("390ab585", wrapped);
    ASSERT_TRUE(bvIO::wrapPassPhrase("\xFF", {2, 3}, wrapped));  // one byte of -1
    EXPECT_EQ("-2\xFF-3", wrapped);
    // An empty pass phrase still succeeds and gives an empty text.
    ASSERT_TRUE(bvIO::wrapPassPhrase("", {2, 3}, wrapped));
    EXPECT_EQ("", wrapped);
    // 2^62 times 195 does not fit in 64 bits; the call fails and leaves the text empty.
    EXPECT_FALSE(bvIO::wrapPassPhrase("ab", {1LL << 62, 3}, wrapped));
    EXPECT_EQ("", wrapped);

    // A pass phrase far longer than the wrapped text was ever expected to be.
    const std::string longPassPhrase(10000, 'q');
    const std::string plain = text(100);
    const Decrypted back = decrypt(longPassPhrase, encrypt(longPassPhrase, plain));
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(plain, back.plain);
}

TEST(Digest, SHA1AndHashStringTexts)
{
    // Room for 40 hex digits and the terminating NUL. SHA1String returns 1 on success and -4 for a
    // null input or output.
    char digest[41];
    ASSERT_EQ(1, SHA1String("abc", digest));
    EXPECT_STREQ("A9993E364706816ABA3E25717850C26C9CD0D89D", digest);
    ASSERT_EQ(1, SHA1String("", digest));
    EXPECT_STREQ("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709", digest);
    EXPECT_EQ(-4, SHA1String(nullptr, digest));
    EXPECT_EQ(-4, SHA1String("abc", nullptr));

    // Unlike SHA1String, HashString rejects the empty string; for "ab" with factors 2 and 3 its
    // result equals the SHA-1 text of the wrapped "390ab585".
    EXPECT_EQ(-4, HashString("", digest));
    EXPECT_EQ(-4, HashString(nullptr, digest));
    ASSERT_EQ(1, HashString("ab", digest, {2, 3}));
    char expected[41];
    ASSERT_EQ(1, SHA1String("390ab585", expected));
    EXPECT_STREQ(expected, digest);
}
