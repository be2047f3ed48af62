/*
 * Builds test update packages: gzip files, ZIP archives written through minizip, and a signed
 * Package whose files, manifest and signature a test can alter before zipping. Package::zip()
 * turns each file into an "update/..." entry and adds the manifest and signature, made here unless
 * preset. It then appends `extra` entries and hands the list to zipArchive, which writes through a
 * temporary folder and returns the archive's bytes. packageKey() is one key for the whole process,
 * so signatures made here and the public PEM written by writePackageKey always match.
 */
#include "tests/updater/bvUPVPNTestPackage.h"

#include <fstream>
#include <sstream>

#include <boost/filesystem/operations.hpp>
#include <boost/iostreams/copy.hpp>
#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>
#include <minizip/zip.h>

#include "components/core/bvCORSha1.h"
#include "tests/support/bvTestTempDir.h"

namespace bvUPVPNTest {

void writeGzip(const boost::filesystem::path& path, const std::string& text)
{
    // `out` is declared after `file`, so it is destroyed first, while the file it writes into is
    // still open.
    std::ofstream file(path.native(), std::ios::binary | std::ios::trunc);
    boost::iostreams::filtering_ostream out;
    out.push(boost::iostreams::gzip_compressor());
    out.push(file);
    out << text;
}

std::string gunzip(const boost::filesystem::path& path)
{
    return bvPKGTest::gunzip(path);
}

std::string sha1Hex(const std::string& data)
{
    return bvCOR::Sha1(data).str();
}

namespace {

// `content` raw-deflated, as a ZIP entry holds it.
std::string rawDeflate(const std::string& content)
{
    z_stream stream{};
    // Negative window bits give raw deflate with no zlib header or trailer.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // deflateBound gives enough room that the single Z_FINISH call below completes the stream.
    std::string out(deflateBound(&stream, content.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Shrinks the buffer from the bound to the bytes actually produced.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace

std::string zipArchive(const std::vector<ZipEntry>& entries)
{
    // The folder is removed when this function returns, so the archive is read back at the end
    // while it still exists.
    bvTest::TempDir dir("bvup-zip");
    const boost::filesystem::path path = dir / "archive.zip";
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    // An empty result means the archive could not be created; callers assert it is non-empty.
    if (!zip)
        return "";
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info{};
        // The Unix mode goes in the upper 16 bits of the external attributes.
        info.external_fa = static_cast<uLong>(entry.mode) << 16;
        // declaredSize defaults to -1, so only entries that set it are written raw.
        const bool raw = entry.declaredSize >= 0;
        const void* extra = entry.extra.empty() ? nullptr : entry.extra.data();
        const uInt extraSize = static_cast<uInt>(entry.extra.size());
        // "Version made by" is host << 8 | 20: for host 3 that is 788, for host 0 it is 20.
        zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, extra, extraSize, extra, extraSize, nullptr,
                                Z_DEFLATED, Z_DEFAULT_COMPRESSION, raw ? 1 : 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                Z_DEFAULT_STRATEGY, nullptr, 0, (entry.host << 8) | 20, 0, 0);
        if (raw) {
            const std::string deflated = rawDeflate(entry.content);
            zipWriteInFileInZip(zip, deflated.data(), static_cast<unsigned>(deflated.size()));
            // The CRC covers the uncompressed content, so a raw entry lies only about its size.
            const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()),
                                    static_cast<uInt>(entry.content.size()));
            // The uncompressed size recorded is declaredSize whatever the content is, e.g. 1 MiB
            // of content recorded as 1000.
            zipCloseFileInZipRaw64(zip, static_cast<ZPOS64_T>(entry.declaredSize), crc);
        } else {
            zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size()));
            zipCloseFileInZip(zip);
        }
    }
    zipClose(zip, nullptr);
    return bvTest::readFile(path);
}

const bvPKGTest::TestKey& packageKey()
{
    // A function-local static, created on first use and returned unchanged on every later call.
    static const bvPKGTest::TestKey key;
    return key;
}

void writePackageKey(const boost::filesystem::path& file)
{
    bvTest::writeFile(file, packageKey().publicPem());
}

Package::Package()
{
    files["installer/BVUpdInstaller"] = "#!/bin/sh\nexit 0\n";
    files["installer/BVUpdMonitor"] = "#!/bin/sh\nexit 0\n";
    // Commands is gzipped through a temporary file, so the map holds the compressed bytes of
    // "restart|ui\n".
    bvTest::TempDir dir("bvup-commands");
    writeGzip(dir / "Commands", "restart|ui\n");
    files["Commands"] = bvTest::readFile(dir / "Commands");
}

std::string Package::manifestText() const
{
    bvPKGTest::SignedPackage signedPackage;
    // Only `files` are copied, so the manifest depends on the files alone and not on `version`.
    signedPackage.files = files;
    return signedPackage.manifestText();
}

std::string Package::zip() const
{
    // A preset manifest lets a test freeze what was signed and then change the files.
    const std::string manifestBytes = manifest.empty() ? manifestText() : manifest;
    bvPKGTest::SignedPackage signedPackage;
    signedPackage.version = version;
    const std::string signatureBytes =
        signature.empty() ? signedPackage.signatureText(packageKey(), manifestBytes) : signature;
    std::vector<ZipEntry> entries;
    for (const auto& file : files) {
        ZipEntry entry{"update/" + file.first, file.second};
        // Ten is the length of "installer/"; those entries get 0755, all others keep the 0644
        // default.
        if (file.first.compare(0, 10, "installer/") == 0)
            entry.mode = S_IFREG | 0755;
        entries.push_back(entry);
    }
    // Without it neither the manifest nor its signature is written.
    if (withManifest) {
        entries.push_back({"update/Manifest", manifestBytes});
        entries.push_back({"update/Manifest.sig", signatureBytes});
    }
    // Extra entries come last, after the files (in map order) and the manifest pair.
    entries.insert(entries.end(), extra.begin(), extra.end());
    return zipArchive(entries);
}

}  // namespace bvUPVPNTest
