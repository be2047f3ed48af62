/*
 * Checks the rules checkZipEntry applies to one archive entry's header facts. file() builds a
 * ZipEntryFacts for a deflated regular file from a Unix host, and each case changes one field of
 * it. An accepted entry comes back as a CheckedZipEntry holding a name and a folder flag. A
 * refused one returns false with a non-empty reason.
 */
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "updater/bvUPVPNZipEntryRules.h"

using bvUP::VPN::CheckedZipEntry;
using bvUP::VPN::ZipEntryFacts;

namespace {

// The host system goes in the high byte of versionMadeBy, and 3 is Unix in the ZIP format.
const unsigned long kUnixHost = 3ul << 8;
// General-purpose flag bit 11 marks the raw name as UTF-8.
const unsigned long kUtf8 = 1ul << 11;

ZipEntryFacts file(const std::string& name)
{
    ZipEntryFacts facts;
    facts.rawName = name;
    facts.versionMadeBy = kUnixHost | 20;
    // The Unix mode sits in the upper 16 bits of the external attributes, so S_IFREG | 0644 is
    // shifted left by 16.
    facts.externalAttributes = static_cast<unsigned long>(S_IFREG | 0644) << 16;
    // Method 8 is deflate.
    facts.compressionMethod = 8;
    return facts;
}

// An extra-field block of `id` holding `data`.
std::string block(unsigned id, const std::string& data)
{
    // The header is the id, then the data size, each as two little-endian bytes: id 0x7075 gives
    // 0x75 then 0x70. Only the low 16 bits of the size are written, so data must stay under 65536
    // bytes.
    return std::string{static_cast<char>(id & 0xFF), static_cast<char>(id >> 8),
                       static_cast<char>(data.size() & 0xFF), static_cast<char>(data.size() >> 8)} +
           data;
}

TEST(ZipEntryRules, TakesPlainFilesAndFoldersUnderTheNamesTheyShow)
{
    CheckedZipEntry entry;
    std::string reason;
    ASSERT_TRUE(checkZipEntry(file("update/installer/BVUpdInstaller"), entry, reason)) << reason;
    EXPECT_EQ("update/installer/BVUpdInstaller", entry.name);
    EXPECT_FALSE(entry.folder);

    ZipEntryFacts folder = file("update/installer/");
    // A folder carries both the Unix directory type in the upper bits and the DOS folder bit 0x10
    // in the low byte.
    folder.externalAttributes = static_cast<unsigned long>(S_IFDIR | 0755) << 16 | 0x10;
    ASSERT_TRUE(checkZipEntry(folder, entry, reason)) << reason;
    // The trailing slash of the raw name is dropped from the checked name.
    EXPECT_EQ("update/installer", entry.name);
    EXPECT_TRUE(entry.folder);

    ZipEntryFacts unicode = file("update/r\xc3\xa9sum\xc3\xa9");
    unicode.flags = kUtf8;
    // A Unicode-path field of version 1 repeats the raw name, and it is accepted because it names
    // the same path.
    unicode.centralExtra = block(0x7075, std::string("\x01\0\0\0\0", 5) + unicode.rawName);
    EXPECT_TRUE(checkZipEntry(unicode, entry, reason)) << "a Unicode-path field naming the same: " << reason;
}

TEST(ZipEntryRules, RefusesWhatAnyReaderCouldTakeForAnotherNameOrType)
{
    const struct
    {
        const char* what;
        ZipEntryFacts facts;
    } rows[] = {
        {"high bytes without the UTF-8 flag", file("update/r\xe9sum\xe9")},
        {"invalid UTF-8 with the flag", [] { ZipEntryFacts f = file("update/\xc0\xaf"); f.flags = kUtf8; return f; }()},
        {"a NUL inside the name", file(std::string("update/a\0/../../x", 17))},
        {"a link from a FAT host",
         [] {
             ZipEntryFacts f = file("update/link");
             // With no host byte the host is 0, a FAT host, while the mode still says symbolic
             // link.
             f.versionMadeBy = 20;
             f.externalAttributes = static_cast<unsigned long>(S_IFLNK | 0777) << 16;
             return f;
         }()},
        {"a FIFO", [] { ZipEntryFacts f = file("update/fifo"); f.externalAttributes = static_cast<unsigned long>(S_IFIFO | 0644) << 16; return f; }()},
        {"a folder type under a file name",
         [] { ZipEntryFacts f = file("update/x"); f.externalAttributes = static_cast<unsigned long>(S_IFDIR | 0755) << 16; return f; }()},
        {"the DOS folder bit on a file name", [] { ZipEntryFacts f = file("update/x"); f.externalAttributes |= 0x10; return f; }()},
        {"an encrypted entry", [] { ZipEntryFacts f = file("update/x"); f.flags = 1; return f; }()},
        {"an unknown method", [] { ZipEntryFacts f = file("update/x"); f.compressionMethod = 12; return f; }()},
        {"a Unicode-path field naming another file in the local header",
         [] {
             ZipEntryFacts f = file("update/x");
             f.localExtra = block(0x7075, std::string("\x01\0\0\0\0", 5) + "../../x");
             return f;
         }()},
        {"a Unicode-path field of another version",
         [] {
             ZipEntryFacts f = file("update/x");
             f.centralExtra = block(0x7075, std::string("\x02\0\0\0\0", 5) + "update/x");
             return f;
         }()},
        {"an extra field that does not add up", [] { ZipEntryFacts f = file("update/x"); f.centralExtra = "\x75\x70\x40"; return f; }()},
        {"an empty part", file("update//x")},
        {"a \".\" part", file("update/./x")},
    };
    for (const auto& row : rows) {
        CheckedZipEntry entry;
        std::string reason;
        // Every row must be refused and must give a reason.
        EXPECT_FALSE(checkZipEntry(row.facts, entry, reason)) << row.what;
        EXPECT_FALSE(reason.empty()) << row.what;
    }
}

}  // namespace
