/*
 * Collects the names of running processes by scanning the numeric directories of proc below the
 * root. Each process adds its comm line and its executable's file name to one set. refresh builds
 * a new set and swaps it in only after the directory has opened, so lookups see either the old
 * table or the complete new one. The lookup methods only test membership in that set.
 */
#include "components/os/bvOSProcessEnumerator.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "components/os/bvOSSystemFile.h"

namespace bvOS {

namespace {

bool isProcessDirectory(const char* name)
{
    // An empty name is not a process directory. "self" and other non-numeric entries fail the
    // digit test below.
    if (*name == '\0')
        return false;
    for (; *name; ++name) {
        if (!std::isdigit(static_cast<unsigned char>(*name)))
            return false;
    }
    return true;
}

void insertName(std::set<std::string>& names, const std::string& name)
{
    if (!name.empty())
        names.insert(name);
}

// The file name of the process's executable; "" when the link cannot be read
// (another user's process, a kernel thread, a process that just ended).
std::string executableName(const boost::filesystem::path& processDir)
{
    char target[4096];
    // readlink writes no terminating zero, so the returned length alone marks the end of the
    // target.
    const ssize_t length = readlink((processDir / "exe").c_str(), target, sizeof(target) - 1);
    if (length <= 0)
        return std::string();
    std::string path(target, static_cast<std::size_t>(length));
    const std::string deleted = " (deleted)";  // the executable was replaced, e.g. by an update
    // Example: "/usr/bin/app (deleted)" loses its suffix and gives "app". The size check keeps a
    // path that consists of the suffix alone.
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.erase(path.size() - deleted.size());
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ProcessEnumerator::ProcessEnumerator(const boost::filesystem::path& root) : m_root(root)
{
}

void ProcessEnumerator::refresh()
{
    const boost::filesystem::path procDir = m_root / "proc";
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(procDir.c_str()), closedir);
    if (!dir)
        return;

    std::set<std::string> running;
    while (const dirent* entry = readdir(dir.get())) {
        if (!isProcessDirectory(entry->d_name))
            continue;
        const boost::filesystem::path processDir = procDir / entry->d_name;
        std::string kernelName;
        // comm holds at most 15 bytes, so a long name appears here truncated, and also in full
        // from executableName when exe can be read.
        if (readSystemLine(processDir / "comm", kernelName))
            insertName(running, kernelName);
        insertName(running, executableName(processDir));
    }
    // Swapping only at the end keeps the old names when opendir fails, and drops processes that
    // have ended since the previous refresh.
    m_running.swap(running);
}

void ProcessEnumerator::clear()
{
    m_running.clear();
}

bool ProcessEnumerator::isRunning(const std::string& name) const
{
    return m_running.count(name) != 0;
}

bool ProcessEnumerator::isAnyRunning(const std::set<std::string>& names) const
{
    return std::any_of(names.begin(), names.end(), [this](const std::string& name) { return isRunning(name); });
}

std::string ProcessEnumerator::findRunning(const std::set<std::string>& names) const
{
    const auto found = std::find_if(names.begin(), names.end(),
                                    [this](const std::string& name) { return isRunning(name); });
    return found == names.end() ? std::string() : *found;
}

}  // namespace bvOS
