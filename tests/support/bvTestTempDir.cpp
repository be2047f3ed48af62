#include "tests/support/bvTestTempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "components/update_package/bvPKGDigest.h"

namespace bvTest {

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
}

TempDir::~TempDir()
{
    boost::system::error_code ignored;
    boost::filesystem::remove_all(m_path, ignored);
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
