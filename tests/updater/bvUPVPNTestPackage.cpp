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
    std::ofstream file(path.native(), std::ios::binary | std::ios::trunc);
    boost::iostreams::filtering_ostream out;
    out.push(boost::iostreams::gzip_compressor());
    out.push(file);
    out << text;
}

std::string gunzip(const boost::filesystem::path& path)
{
    try {
        std::ifstream file(path.native(), std::ios::binary);
        boost::iostreams::filtering_istream in;
        in.push(boost::iostreams::gzip_decompressor());
        in.push(file);
        std::ostringstream text;
        boost::iostreams::copy(in, text);
        return text.str();
    } catch (const std::exception&) {
        return "";
    }
}

std::string sha1Hex(const std::string& data)
{
    return bvCOR::Sha1(data).str();
}

std::string zipArchive(const std::vector<ZipEntry>& entries)
{
    bvTest::TempDir dir("bvup-zip");
    const boost::filesystem::path path = dir / "archive.zip";
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return "";
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info{};
        info.external_fa = static_cast<uLong>(entry.mode) << 16;
        // Made on Unix (host 3), so the mode in the external attributes counts.
        zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                (3 << 8) | 20, 0, 0);
        zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return bvTest::readFile(path);
}

Package::Package()
{
    files["installer/BVUpdInstaller"] = "#!/bin/sh\nexit 0\n";
    files["installer/BVUpdInstaller.sig"] = "version 3.9.666\nsignature 00\n";
    files["Commands"] = "";  // replaced below by gzip bytes
    bvTest::TempDir dir("bvup-commands");
    writeGzip(dir / "Commands", "restart|ui\n");
    files["Commands"] = bvTest::readFile(dir / "Commands");
}

std::string Package::manifestText() const
{
    std::string text = "# sha1\n";
    for (const auto& file : files)
        text += file.first + "|" + std::to_string(file.second.size()) + "|" + sha1Hex(file.second) + "\n";
    return text;
}

std::string Package::zip() const
{
    bvTest::TempDir dir("bvup-manifest");
    writeGzip(dir / "Manifest", manifest.empty() ? manifestText() : manifest);
    std::vector<ZipEntry> entries;
    for (const auto& file : files) {
        ZipEntry entry{"update/" + file.first, file.second};
        if (file.first == "installer/BVUpdInstaller")
            entry.mode = S_IFREG | 0755;
        entries.push_back(entry);
    }
    if (withManifest)
        entries.push_back({"update/Manifest", bvTest::readFile(dir / "Manifest")});
    entries.insert(entries.end(), extra.begin(), extra.end());
    return zipArchive(entries);
}

}  // namespace bvUPVPNTest
