#pragma once

#include <map>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvPKGTest {

// An Ed25519 key pair made for one test.
class TestKey
{
public:
    TestKey();
    ~TestKey();
    TestKey(const TestKey&) = delete;
    TestKey& operator=(const TestKey&) = delete;

    std::string publicPem() const;
    // The 64-byte signature over `message`.
    std::string sign(const std::string& message) const;

private:
    void* m_key;
};

// The files of a package by name, signed as one: its manifest lists them all.
struct SignedPackage
{
    std::map<std::string, std::string> files;
    std::string version = "3.9.700";

    std::string manifestText() const;
    // "Manifest.sig" for the manifest text given.
    std::string signatureText(const TestKey& key, const std::string& manifest) const;
    // Writes the files, "Manifest" and "Manifest.sig" below `folder`.
    void write(const TestKey& key, const boost::filesystem::path& folder) const;
};

// The decompressed content of a gzip file (the installer's parameter file);
// "" when it is none.
std::string gunzip(const boost::filesystem::path& path);

}  // namespace bvPKGTest
