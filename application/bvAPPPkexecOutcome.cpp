#include "application/bvAPPPkexecOutcome.h"

#include <sstream>

namespace bvAPP {

namespace {

// pkexec's own statuses: 126 when the request was dismissed, 127 for every
// other refusal; anything else is the program's.
const int kDismissed = 126;
const int kRefused = 127;

// How pkexec begins the line when it found no way to ask anyone: no agent in
// the session and no terminal for its own, or no polkit to ask at all.
const char* const kNoAdministratorLines[] = {
    "Error creating textual authentication agent:",
    "Error registering local authentication agent:",
    "Error executing command as another user: No authentication agent found.",
    "Error getting authority:",
};

}  // namespace

std::string noAdministratorReason(const std::string& errorOutput)
{
    std::istringstream lines(errorOutput);
    for (std::string line; std::getline(lines, line);) {
        for (const char* start : kNoAdministratorLines) {
            if (line.rfind(start, 0) == 0)
                return line;
        }
    }
    return "";
}

PkexecOutcome pkexecOutcome(int status, const std::string& errorOutput)
{
    if (status == kDismissed)
        return PkexecOutcome::Dismissed;
    if (status != kRefused)
        return PkexecOutcome::Ran;
    return noAdministratorReason(errorOutput).empty() ? PkexecOutcome::NotAuthorised
                                                      : PkexecOutcome::NoAdministratorAsked;
}

}  // namespace bvAPP
