/*
 * Manages XDG autostart desktop files in one folder for one program path. Each operation lists the
 * folder's .desktop files in sorted order and reads Exec and Hidden from each file's [Desktop
 * Entry] group. It then compares the unescaped, unquoted first Exec argument with the program path
 * exactly. Adding writes a new file with exclusive creation under the first free numbered name;
 * removing unlinks only the first matching file. An empty folder path or a failed listing marks
 * the folder unreachable, which add and removeFirst report as failure.
 */
#include "ui/platform/bvUILaunchAtStartUp.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include <boost/filesystem/operations.hpp>

namespace fs = boost::filesystem;

namespace bvUI {

namespace {

const char* const kEntryBaseName = "brevanto-vpn";
const char* const kDesktopSuffix = ".desktop";

std::string trim(const std::string& text)
{
    // Only spaces, tabs and carriage returns are trimmed, and a line of nothing else becomes
    // empty.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Undoes the escapes of a string value: \s \n \t \r \\.
std::string unescapeValue(const std::string& value)
{
    std::string result;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            result += value[i];
            continue;
        }
        const char next = value[++i];
        switch (next) {
        case 's': result += ' '; break;
        case 'n': result += '\n'; break;
        case 't': result += '\t'; break;
        case 'r': result += '\r'; break;
        default: result += next; break;  // "\\" and anything unknown
        }
    }
    return result;
}

std::string escapeValue(const std::string& text)
{
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '\\': result += "\\\\"; break;
        case '\n': result += "\\n"; break;
        case '\t': result += "\\t"; break;
        case '\r': result += "\\r"; break;
        default: result += c; break;
        }
    }
    return result;
}

// The program of an Exec command line: its first argument, unquoted, with "%%"
// standing for a percent sign.
std::string execProgram(const std::string& command)
{
    std::string program;
    size_t i = command.find_first_not_of(' ');
    if (i == std::string::npos)
        return program;
    if (command[i] == '"') {
        // Inside quotes a backslash escapes only ", `, $ or a backslash; before any other
        // character it is kept as a literal backslash.
        for (++i; i < command.size() && command[i] != '"'; ++i) {
            if (command[i] == '\\' && i + 1 < command.size() && std::string("\"`$\\").find(command[i + 1]) != std::string::npos)
                ++i;
            program += command[i];
        }
        if (i == command.size())
            return std::string();  // unterminated quote: not a valid command line
    } else {
        // Unquoted, the program ends at the first space: "/opt/app --min" gives "/opt/app".
        for (; i < command.size() && command[i] != ' '; ++i)
            program += command[i];
    }
    std::string result;
    for (size_t j = 0; j < program.size(); ++j) {
        result += program[j];
        // A doubled percent sign collapses to one, so "50%%off" becomes "50%off"; a single % stays
        // as it is.
        if (program[j] == '%' && j + 1 < program.size() && program[j + 1] == '%')
            ++j;
    }
    return result;
}

// The program as the first argument of an Exec line, quoted when it holds a
// character the command line reserves.
std::string execArgument(const std::string& program)
{
    std::string escapedPercent;
    for (const char c : program)
        escapedPercent += c == '%' ? std::string("%%") : std::string(1, c);
    // "/opt/my app" holds a space and comes back quoted; a path free of these characters is
    // returned with only its percent signs doubled.
    if (program.find_first_of(" \t\n\"'\\><~|&;$*?#()`") == std::string::npos)
        return escapedPercent;
    std::string quoted = "\"";
    for (const char c : escapedPercent) {
        // These four characters are the ones execProgram unescapes inside quotes, so reading the
        // line back gives the path.
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

struct DesktopEntry
{
    std::string exec;
    bool hidden = false;
};

// The keys of the [Desktop Entry] group that matter here; nothing when the file
// cannot be read.
std::optional<DesktopEntry> readEntry(const fs::path& path)
{
    boost::system::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path.string());
    if (!file)
        return std::nullopt;
    DesktopEntry entry;
    // Keys count only inside [Desktop Entry]; any other group header turns them off until that
    // header appears again.
    bool inMainGroup = false;
    std::string line;
    while (std::getline(file, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const size_t equals = line.find('=');
        if (!inMainGroup || equals == std::string::npos)
            continue;
        const std::string key = trim(line.substr(0, equals));
        const std::string value = unescapeValue(trim(line.substr(equals + 1)));
        // A later duplicate key overwrites an earlier one, and Hidden is true only for the exact
        // value "true".
        if (key == "Exec")
            entry.exec = value;
        else if (key == "Hidden")
            entry.hidden = value == "true";
    }
    // bad() marks a read error; reaching the end of the file sets only eof and fail, so the entry
    // is still returned.
    if (file.bad())
        return std::nullopt;
    return entry;
}

// The desktop entries of the folder in file-name order; nothing when the folder
// exists but cannot be listed.
std::optional<std::vector<fs::path>> listEntries(const std::string& folder)
{
    std::vector<fs::path> entries;
    boost::system::error_code error;
    const fs::file_type type = fs::status(folder, error).type();
    if (type == fs::file_not_found)
        return entries;  // nothing added yet
    if (type == fs::status_error)
        return std::nullopt;
    // A listing error ends the loop, and the whole folder is then treated as unreadable rather
    // than partly listed.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The name must be longer than the suffix, so a file named just ".desktop" is not an
        // entry.
        if (name.size() > std::string(kDesktopSuffix).size() &&
            name.compare(name.size() - std::string(kDesktopSuffix).size(), std::string::npos, kDesktopSuffix) == 0)
            entries.push_back(it->path());
    }
    if (error)
        return std::nullopt;
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::optional<fs::path> firstEntryOf(const std::string& folder, const std::string& program, bool& reachable)
{
    const auto entries = listEntries(folder);
    // An empty folder path counts as unreachable; forRunningProgram gives one when no base
    // directory or executable path is known.
    reachable = folder.size() && entries.has_value();
    if (!reachable)
        return std::nullopt;
    for (const fs::path& path : *entries) {
        const auto entry = readEntry(path);
        if (entry && !entry->hidden && execProgram(entry->exec) == program)
            return path;
    }
    return std::nullopt;
}

bool writeNewFile(const fs::path& path, const std::string& content)
{
    // O_EXCL fails with EEXIST when anything, a link included, already has the name, so an
    // existing file is never overwritten.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        // An interrupted write is retried; a failed or zero-byte write stops the loop, and the
        // short count fails the check below.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    const bool ok = ::close(fd) == 0 && written == content.size();
    // A partly written or badly closed file is removed, so it cannot be read later as an entry.
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

}  // namespace

AutostartEntries::AutostartEntries(const std::string& folder, const std::string& programPath)
    : m_folder(folder), m_programPath(programPath)
{
}

AutostartEntries AutostartEntries::forRunningProgram()
{
    std::string folder;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Relative values are ignored, since XDG base directories must be absolute, and
    // XDG_CONFIG_HOME wins over HOME.
    if (configHome && configHome[0] == '/')
        folder = std::string(configHome) + "/autostart";
    else if (home && home[0] == '/')
        folder = std::string(home) + "/.config/autostart";
    boost::system::error_code error;
    // When the executable's path cannot be read, the folder is left empty, so every operation
    // treats it as unreachable.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return AutostartEntries(error ? std::string() : folder, program.string());
}

bool AutostartEntries::contains() const
{
    bool reachable = false;
    return firstEntryOf(m_folder, m_programPath, reachable).has_value();
}

bool AutostartEntries::add() const
{
    bool reachable = false;
    if (firstEntryOf(m_folder, m_programPath, reachable))
        return true;
    if (!reachable || m_programPath.empty())
        return false;
    boost::system::error_code error;
    fs::create_directories(m_folder, error);
    if (error)
        return false;

    const std::string content = "[Desktop Entry]\nType=Application\nName=Brevanto VPN\nExec=" +
                                escapeValue(execArgument(m_programPath)) + "\n";
    // A file of the usual name that is not ours stays as it is.
    for (int index = 1; index < 1000; ++index) {
        // The first try uses the base name alone; later ones append -2, -3 and so on, up to -999.
        const std::string name = kEntryBaseName + (index == 1 ? std::string() : "-" + std::to_string(index)) + kDesktopSuffix;
        const fs::path path = fs::path(m_folder) / name;
        // Any existing name, a dangling link included, is skipped; a status error other than
        // not-found skips the name too.
        if (fs::symlink_status(path, error).type() != fs::file_not_found)
            continue;
        if (writeNewFile(path, content))
            return true;
        // Another process may create the name between the check and the open; EEXIST moves on to
        // the next index, and any other error gives up.
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool AutostartEntries::removeFirst() const
{
    bool reachable = false;
    const auto entry = firstEntryOf(m_folder, m_programPath, reachable);
    if (!reachable)
        return false;
    // Having nothing to remove counts as success; otherwise the result of unlink decides.
    return !entry || ::unlink(entry->c_str()) == 0;
}

bool isLaunchAtStartUp()
{
    return AutostartEntries::forRunningProgram().contains();
}

bool setLaunchAtStartUp(bool enable)
{
    const AutostartEntries entries = AutostartEntries::forRunningProgram();
    return enable ? entries.add() : entries.removeFirst();
}

}  // namespace bvUI
