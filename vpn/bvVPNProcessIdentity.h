#pragma once

#include <sys/types.h>

#include <string>

namespace bvVPN {

// A process told apart from any later one that takes over its identifier: its
// identifier, its start time and the boot it runs in. Noted by the helper for
// the processes it leaves running (OpenVPN, an update's installer), so that a
// later helper knows whether they still run.
struct ProcessIdentity
{
    std::string boot;
    pid_t pid = 0;
    unsigned long long startTime = 0;  // clock ticks after the boot

    // The identity of the running process `pid`; false when there is none.
    static bool of(pid_t pid, ProcessIdentity& identity);
    // Reads what text() wrote; false for anything else.
    static bool parse(const std::string& text, ProcessIdentity& identity);
    // "<boot> <pid> <start time>".
    std::string text() const;
    // Whether this very process still runs: in this boot, under its identifier,
    // with its start time, and not ended (a zombie runs nothing).
    bool stillRuns() const;
};

// This boot's identifier.
std::string bootId();

// The start time (field 22 of /proc/<pid>/stat) and state (field 3) of `pid`;
// false for a process that is gone.
bool processStartTime(pid_t pid, unsigned long long& startTime, char* state = nullptr);

}  // namespace bvVPN
