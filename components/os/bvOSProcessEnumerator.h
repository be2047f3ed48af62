#pragma once

#include <set>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvOS {

// The names of the programs running now, from the process table below `root`
// ("/" on a running system). A process is known by its kernel name (at most 15
// bytes) and, where it may be read, by the file name of its executable, so long
// names are found in full for the user's own processes. Comparisons are exact
// and byte-wise. Not locked: one owner uses it from one thread at a time.
class ProcessEnumerator
{
public:
    explicit ProcessEnumerator(const boost::filesystem::path& root = "/");
    virtual ~ProcessEnumerator() = default;

    // Replaces the names with those of the running processes; when the process
    // table cannot be read the names are left as they were.
    void refresh();
    void clear();
    bool isRunning(const std::string& name) const;
    bool isAnyRunning(const std::set<std::string>& names) const;
    // The first of `names` (in their order) that is running; "" when none is.
    std::string findRunning(const std::set<std::string>& names) const;

private:
    boost::filesystem::path m_root;
    std::set<std::string> m_running;
};

}  // namespace bvOS
