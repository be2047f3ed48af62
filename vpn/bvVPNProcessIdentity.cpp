/*
 * Tells a process apart from a later one reusing its identifier by the boot, the identifier and
 * the start time, all read from /proc. text and parse write and read "boot pid startTime", so a
 * note left by one helper can be checked by a later one, and stillRuns also rejects zombies.
 */
#include "vpn/bvVPNProcessIdentity.h"

#include <fstream>
#include <sstream>

namespace bvVPN {

std::string bootId()
{
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    in >> id;
    return id;
}

bool processStartTime(pid_t pid, unsigned long long& startTime, char* state)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat)) return false;
    // The command name, in parentheses, may hold blanks and parentheses itself.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return false;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    // Fields after the name begin at number 3, the state; reading 3 through 21 leaves field 22,
    // the start time, next.
    for (int number = 3; number < 22; ++number) {
        if (!(fields >> field)) return false;
        if (number == 3 && state) *state = field.empty() ? '?' : field[0];
    }
    return static_cast<bool>(fields >> startTime);
}

bool ProcessIdentity::of(pid_t pid, ProcessIdentity& identity)
{
    ProcessIdentity found;
    found.pid = pid;
    found.boot = bootId();
    if (pid <= 0 || found.boot.empty() || !processStartTime(pid, found.startTime)) return false;
    identity = found;
    return true;
}

bool ProcessIdentity::parse(const std::string& text, ProcessIdentity& identity)
{
    std::istringstream in(text);
    long long pid = 0;
    ProcessIdentity read;
    // Identifiers outside 2 to 0x3fffffff are refused, which keeps the cast to pid_t in range.
    if (!(in >> read.boot >> pid >> read.startTime) || pid <= 1 || pid > 0x3fffffff) return false;
    read.pid = static_cast<pid_t>(pid);
    identity = read;
    return true;
}

std::string ProcessIdentity::text() const
{
    return boot + " " + std::to_string(pid) + " " + std::to_string(startTime);
}

bool ProcessIdentity::stillRuns() const
{
    unsigned long long now = 0;
    char state = '?';
    return pid > 0 && boot == bootId() && processStartTime(pid, now, &state) && now == startTime && state != 'Z' &&
           state != 'X';
}

}  // namespace bvVPN
