#pragma once

#include <string>

namespace bvAPP {

// What a run through pkexec came to, as pkexec tells it: by its exit status,
// and by its words where one status stands for several ends.
enum class PkexecOutcome
{
    Ran,                   // the program ran; the status is its own
    Dismissed,             // the person asked dismissed the request
    NotAuthorised,         // the rights were not granted, or the program could not start
    NoAdministratorAsked,  // nobody could be asked: no authentication agent, no polkit
    ToolMissing,           // not run: the program pkexec was to run is not there
};

// `status` is pkexec's exit status, `errorOutput` what it (and the program it
// ran) wrote to its error output.
PkexecOutcome pkexecOutcome(int status, const std::string& errorOutput);

// The line of `errorOutput` in which pkexec says why nobody could be asked;
// empty when there is none.
std::string noAdministratorReason(const std::string& errorOutput);

}  // namespace bvAPP
