/*
 * Tests the text formats of an update package. A manifest is a "# sha256" header line followed by
 * name|size|digest lines, each ending in LF, and parse must give any accepted text back byte for
 * byte. A signature file is exactly a version line and a signature line. isNewerVersion decides
 * whether a candidate counts as newer than the running version.
 */
#include <string>

#include <gtest/gtest.h>

#include "components/update_package/bvPKGManifest.h"
#include "components/update_package/bvPKGSignature.h"

using bvPKG::PackageManifest;
using bvPKG::SignatureFile;

namespace {

// This is 64 lowercase hex digits, the length and case a SHA-256 digest needs. parse only sees
// text, so the digest's value never matters.
const std::string kDigest(64, 'a');

TEST(PackageManifest, ReadsTheOneSpellingOfAManifestAndWritesItBack)
{
    // text() must reproduce these exact bytes, so it has to keep the input's line order and
    // spelling.
    const std::string text = "# sha256\ninstaller/BVUpdInstaller|17|" + kDigest + "\nCommands|0|" + kDigest + "\n";
    PackageManifest manifest;
    std::string reason;
    ASSERT_TRUE(PackageManifest::parse(text, manifest, reason)) << reason;
    ASSERT_EQ(2u, manifest.files().size());
    ASSERT_NE(nullptr, manifest.find("installer/BVUpdInstaller"));
    EXPECT_EQ(17u, manifest.find("installer/BVUpdInstaller")->size);
    EXPECT_EQ(text, manifest.text());
}

TEST(PackageManifest, RefusesEveryOtherSpellingAndEveryNameThatLeavesThePackage)
{
    // Each row departs from the accepted spelling in one way only. Every one must be refused, and
    // parse must give a reason for it.
    const struct
    {
        const char* what;
        std::string text;
    } rows[] = {
        {"no header", "a|1|" + kDigest + "\n"},
        {"the old digest name", "# sha1\na|1|" + kDigest + "\n"},
        {"upper-case digest", "# sha256\na|1|" + std::string(64, 'A') + "\n"},
        {"short digest", "# sha256\na|1|" + kDigest.substr(1) + "\n"},
        {"leading zero", "# sha256\na|01|" + kDigest + "\n"},
        {"signed size", "# sha256\na|+1|" + kDigest + "\n"},
        {"size past 2^64", "# sha256\na|18446744073709551616|" + kDigest + "\n"},
        {"two fields", "# sha256\na|" + kDigest + "\n"},
        {"parent part", "# sha256\ninstaller/../../x|1|" + kDigest + "\n"},
        {"absolute name", "# sha256\n/etc/x|1|" + kDigest + "\n"},
        {"empty part", "# sha256\na//b|1|" + kDigest + "\n"},
        {"backslash", "# sha256\n..\\x|1|" + kDigest + "\n"},
        {"bar in name", "# sha256\na|b|1|" + kDigest + "\n"},
        {"control character", "# sha256\na\tb|1|" + kDigest + "\n"},
        {"not UTF-8", "# sha256\na\xff|1|" + kDigest + "\n"},
        {"listed twice", "# sha256\na|1|" + kDigest + "\na|1|" + kDigest + "\n"},
        {"unfinished line", "# sha256\na|1|" + kDigest},
        {"CR line ends", "# sha256\na|1|" + kDigest + "\r\n"},
        {"empty line", "# sha256\n\n"},
    };
    for (const auto& row : rows) {
        PackageManifest manifest;
        std::string reason;
        // The reason is checked as well as the result, so a refusal without an explanation also
        // fails.
        EXPECT_FALSE(PackageManifest::parse(row.text, manifest, reason)) << row.what;
        EXPECT_FALSE(reason.empty()) << row.what;
    }
}

// 128 hex digits decode to the 64-byte signature, so each "ee" pair becomes one 0xee byte.
TEST(PackageSignatureFile, ReadsExactlyAVersionAndA64ByteSignature)
{
    const std::string hex(128, 'e');
    SignatureFile file;
    ASSERT_TRUE(SignatureFile::parse("version 3.9.700\nsignature " + hex + "\n", file));
    EXPECT_EQ("3.9.700", file.version);
    EXPECT_EQ(std::string(64, '\xee'), file.signature);

    const std::string refused[] = {
        "version 3.9.700\nsignature " + hex,                     // unfinished
        "version 3.9.700\nsignature " + hex + "\nextra\n",       // a third line
        "version 3.9.700\nsignature " + hex.substr(2) + "\n",    // 63 bytes
        "version 3.9.700\nsignature " + std::string(128, 'E') + "\n",  // second spelling
        "version 3.9.x\nsignature " + hex + "\n",
        "version 3.9.700.\nsignature " + hex + "\n",
        "version 1.2.3.4.5\nsignature " + hex + "\n",
        "version  3.9.700\nsignature " + hex + "\n",
        "signature " + hex + "\nversion 3.9.700\n",
    };
    // The refused texts cover: no final LF, a third line, 126 digits (63 bytes), upper-case hex, a
    // malformed or five-part version, a double space, and the two lines in the wrong order.
    for (const std::string& text : refused) EXPECT_FALSE(SignatureFile::parse(text, file)) << text;
}

TEST(PackageVersion, OrdersNumericallyAndRefusesWhatIsNoVersion)
{
    const struct
    {
        const char* candidate;
        const char* running;
        bool newer;
    } rows[] = {
        {"3.9.700", "3.9.665", true}, {"3.10", "3.9.665", true},  {"3.9.665", "3.9.665", false},
        {"3.9.665.0", "3.9.665", false}, {"3.9.664", "3.9.665", false}, {"4", "3.9.665", true},
        {"", "3.9.665", false},        {"3.9.x", "1", false},       {"1000000000", "1", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.newer, bvPKG::isNewerVersion(row.candidate, row.running)) << row.candidate << " " << row.running;
}

}  // namespace
