#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "updater/bvUPVPNPackageExtractor.h"

using bvUP::VPN::PackageExtractor;
using bvUP::VPN::PackageSink;

namespace {

// Keeps what the extractor hands on, file by file.
class RecordingSink : public PackageSink
{
public:
    bool addFolder(const std::string&, std::string&) override { return true; }
    bool openFile(const std::string& name, bool, std::string&) override
    {
        m_current = &files[name];
        return true;
    }
    bool write(const char* data, std::size_t size, std::string&) override
    {
        m_current->append(data, size);
        return true;
    }
    bool closeFile(std::string&) override { return true; }

    std::size_t totalBytes() const
    {
        std::size_t total = 0;
        for (const auto& file : files) total += file.second.size();
        return total;
    }

    std::map<std::string, std::string> files;

private:
    std::string* m_current = nullptr;
};

const std::uint32_t kNoSize = 0xFFFFFFFF;  // "see the zip64 field"
const unsigned kDataDescriptor = 1u << 3;

void put(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t crcOf(const std::string& bytes)
{
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string rawDeflate(const std::string& content)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, content.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// One entry written field by field, so that each header can lie on its own.
// The central directory's sizes are what minizip goes by; a local size of
// kNoSize makes the local header point to a zip64 field holding `localZip64`.
struct RawEntry
{
    std::string name;
    unsigned method;          // 0 stored, 8 deflated
    std::string stored;       // the bytes as they lie in the archive
    std::uint32_t crc;        // in both headers
    std::uint64_t centralSize;
    std::uint32_t localSize;  // uncompressed size in the local header
    unsigned flags = 0;
    bool centralZip64 = false;  // central sizes given in a zip64 field only
    std::uint64_t localZip64 = 0;
    std::string centralExtra = "";  // further central extra-field blocks
};

std::string zip64Field(std::uint64_t uncompressed, std::uint64_t compressed)
{
    std::string field;
    put(field, 0x0001, 2);
    put(field, 16, 2);
    put(field, uncompressed, 8);
    put(field, compressed, 8);
    return field;
}

std::string rawZip(const std::vector<RawEntry>& entries)
{
    std::string archive, central;
    for (const RawEntry& e : entries) {
        const std::uint64_t offset = archive.size();
        const std::string localExtra = e.localSize == kNoSize ? zip64Field(e.localZip64, e.stored.size()) : "";
        put(archive, 0x04034b50, 4);
        put(archive, localExtra.empty() ? 20 : 45, 2);
        put(archive, e.flags, 2);
        put(archive, e.method, 2);
        put(archive, 0, 4);  // time and date
        put(archive, (e.flags & kDataDescriptor) ? 0 : e.crc, 4);
        put(archive, (e.flags & kDataDescriptor) ? 0 : (localExtra.empty() ? e.stored.size() : kNoSize), 4);
        put(archive, (e.flags & kDataDescriptor) ? 0 : e.localSize, 4);
        put(archive, e.name.size(), 2);
        put(archive, localExtra.size(), 2);
        archive += e.name + localExtra + e.stored;
        if (e.flags & kDataDescriptor) {
            put(archive, 0x08074b50, 4);
            put(archive, e.crc, 4);
            put(archive, e.stored.size(), 4);
            put(archive, e.stored.size(), 4);  // a descriptor, too, may claim anything
        }
        const std::string centralExtra =
            (e.centralZip64 ? zip64Field(e.centralSize, e.stored.size()) : "") + e.centralExtra;
        put(central, 0x02014b50, 4);
        put(central, (3u << 8) | 45, 2);
        put(central, centralExtra.empty() ? 20 : 45, 2);
        put(central, e.flags, 2);
        put(central, e.method, 2);
        put(central, 0, 4);
        put(central, e.crc, 4);
        put(central, e.centralZip64 ? kNoSize : e.stored.size(), 4);
        put(central, e.centralZip64 ? kNoSize : e.centralSize, 4);
        put(central, e.name.size(), 2);
        put(central, centralExtra.size(), 2);
        put(central, 0, 6);  // comment length, disk, internal attributes
        put(central, static_cast<std::uint32_t>(S_IFREG | 0644) << 16, 4);
        put(central, offset, 4);
        central += e.name + centralExtra;
    }
    const std::uint64_t centralAt = archive.size();
    archive += central;
    put(archive, 0x06054b50, 4);
    put(archive, 0, 4);
    put(archive, entries.size(), 2);
    put(archive, entries.size(), 2);
    put(archive, central.size(), 4);
    put(archive, centralAt, 4);
    put(archive, 0, 2);
    return archive;
}

// Central extra fields make minizip seek back over them; an entry carrying one
// (as every entry Info-ZIP's zip writes does) is read like any other.
TEST(PackageExtractor, ReadsEntriesThatCarryExtraFields)
{
    const std::string content = "#!/bin/sh\nexit 0\n";
    std::string timestamp;
    put(timestamp, 0x5455, 2);
    put(timestamp, 5, 2);
    put(timestamp, 1, 1);
    put(timestamp, 1700000000, 4);
    const RawEntry rows[] = {
        {"update/stored", 0, content, crcOf(content), content.size(), static_cast<std::uint32_t>(content.size()), 0,
         false, 0, timestamp},
        {"update/deflated", 8, rawDeflate(content), crcOf(content), content.size(),
         static_cast<std::uint32_t>(content.size()), 0, false, 0, timestamp},
    };
    for (const RawEntry& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingSink sink;
        std::string reason;
        EXPECT_TRUE(PackageExtractor(PackageExtractor::Limits()).extract(rawZip({row}), sink, reason)) << reason;
        EXPECT_EQ(content, sink.files[row.name]);
    }
}

// Whatever an entry's data holds, no more than its declared size reaches the
// sink: minizip stops there, and the CRC is checked over what was read.
TEST(PackageExtractor, WritesNoByteBeyondTheSizeAnEntryDeclares)
{
    // Bytes that do not compress, so the stream is as long as its content.
    const std::string content = [] {
        std::string bytes(64 * 1024, '\0');
        std::uint32_t state = 1;
        for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
        return bytes;
    }();
    const std::uint32_t declared = 1000;
    const std::string prefix = content.substr(0, declared);
    const std::string deflated = rawDeflate(content);
    struct Row
    {
        const char* name;
        RawEntry entry;
        bool accepted;
        std::size_t written;  // bytes the sink received
    };
    const Row rows[] = {
        {"a longer deflated stream, CRC of all of it",
         {"update/big", 8, deflated, crcOf(content), declared, declared}, false, declared},
        {"a longer deflated stream, CRC of what is declared",
         {"update/big", 8, deflated, crcOf(prefix), declared, declared}, true, declared},
        {"a stored entry with more data than it declares",
         {"update/big", 0, content, crcOf(prefix), declared, declared}, true, declared},
        {"a data descriptor and a local header without sizes",
         {"update/big", 8, deflated, crcOf(content), declared, 0, kDataDescriptor}, false, declared},
        {"a local header claiming more than the central directory",
         {"update/big", 8, deflated, crcOf(content), declared, static_cast<std::uint32_t>(content.size())}, false,
         0},
        {"a central directory claiming more than the local header",
         {"update/big", 8, deflated, crcOf(content), content.size(), declared}, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingSink sink;
        std::string reason;
        EXPECT_EQ(row.accepted, PackageExtractor(PackageExtractor::Limits()).extract(rawZip({row.entry}), sink, reason))
            << reason;
        EXPECT_EQ(row.written, sink.totalBytes());
        if (row.accepted) {
            EXPECT_EQ(prefix, sink.files["update/big"]);
        }
    }

    // Entries truthful to the limit only through their declared sizes: the
    // bytes really written are what count.
    PackageExtractor::Limits limits;
    limits.maxBytes = 1500;
    const RawEntry lying{"update/a", 8, deflated, crcOf(prefix), declared, declared};
    RawEntry second = lying;
    second.name = "update/b";
    RecordingSink sink;
    std::string reason;
    EXPECT_FALSE(PackageExtractor(limits).extract(rawZip({lying, second}), sink, reason));
    EXPECT_EQ("unpacked size above 1500 bytes", reason);
    EXPECT_EQ(declared, sink.totalBytes());

    // Debian's minizip leaves a central zip64 field unread: to it this entry
    // declares 4 GiB - 1, whatever the field says, and it inflates all of the
    // stream (it reads on into the next entry's data, there to be read). Only the
    // count of bytes written stops it.
    RecordingSink zip64Sink;
    const RawEntry zip64{"update/zip64", 8, deflated, crcOf(prefix), declared, kNoSize, 0, true, declared};
    const std::string filler(32 * 1024, 'f');
    const RawEntry next{"update/next", 0, filler, crcOf(filler), filler.size(), static_cast<std::uint32_t>(filler.size())};
    EXPECT_FALSE(PackageExtractor(limits).extract(rawZip({zip64, next}), zip64Sink, reason));
    EXPECT_EQ("unpacked size above 1500 bytes", reason);
    EXPECT_LE(zip64Sink.totalBytes(), 1500u);
}

}  // namespace
