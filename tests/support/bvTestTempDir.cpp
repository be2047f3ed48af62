#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestTempDirsLeft.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "components/update_package/bvPKGDigest.h"

namespace bvTest {

namespace {

// The folders of the TempDirs alive, by object; a folder removeTempDirsLeft()
// removed is no longer named, so that its object does not remove that name again
// when it goes (it may be another program's folder by then).
struct Alive
{
    std::mutex mutex;
    std::map<const TempDir*, boost::filesystem::path> dirs;  // guarded by mutex
};

// Never destroyed: static TempDirs leave it during static teardown.
Alive& alive()
{
    static Alive* dirs = new Alive;
    return *dirs;
}

}  // namespace

TempDir::TempDir(const std::string& prefix) : TempDir(prefix, boost::filesystem::temp_directory_path())
{
}

TempDir::TempDir(const std::string& prefix, const boost::filesystem::path& parent)
{
    std::string pattern = (parent / (prefix + ".XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    m_path = buffer.data();
    std::lock_guard<std::mutex> lock(alive().mutex);
    alive().dirs.emplace(this, m_path);
}

TempDir::~TempDir()
{
    std::lock_guard<std::mutex> lock(alive().mutex);
    const auto found = alive().dirs.find(this);
    if (found == alive().dirs.end()) return;
    boost::system::error_code ignored;
    boost::filesystem::remove_all(found->second, ignored);
    alive().dirs.erase(found);
}

void removeTempDirsLeft()
{
    std::lock_guard<std::mutex> lock(alive().mutex);
    for (const auto& dir : alive().dirs) {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(dir.second, ignored);
    }
    alive().dirs.clear();
}

void writeFile(const boost::filesystem::path& path, const std::string& contents)
{
    std::ofstream out(path.string(), std::ios::binary | std::ios::trunc);
    out << contents;
}

std::string readFile(const boost::filesystem::path& path)
{
    std::ifstream in(path.string(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string fileDigest(const boost::filesystem::path& path)
{
    std::ifstream in(path.string(), std::ios::binary);
    if (!in) return "unreadable";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string contents = bytes.str();
    return "sha256 " + bvPKG::sha256Hex(contents) + ", " + std::to_string(contents.size()) + " bytes";
}

}  // namespace bvTest
