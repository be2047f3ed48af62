#pragma once

#include <boost/filesystem/path.hpp>

namespace bvTest {

// A fresh folder under the system's temporary folder, removed with everything in
// it when the object goes (also when the test fails).
class TempDir
{
public:
    explicit TempDir(const std::string& prefix = "bvtest");
    // Made in `parent` instead (0700, the test's own).
    TempDir(const std::string& prefix, const boost::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const boost::filesystem::path& path() const { return m_path; }
    boost::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    boost::filesystem::path m_path;
};

// Writes `contents` to `path` (created or truncated).
void writeFile(const boost::filesystem::path& path, const std::string& contents);
// The whole file, or "" when it cannot be read.
std::string readFile(const boost::filesystem::path& path);
// "sha256 <hex>, <n> bytes", or "unreadable": what tests compare programs by,
// so that a failure prints two short lines and never a program's bytes.
std::string fileDigest(const boost::filesystem::path& path);

}  // namespace bvTest
