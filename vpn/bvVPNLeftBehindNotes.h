#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// What OpenVPN's root scripts saved in the helper's state folder, read back once
// OpenVPN has ended. Only regular files owned by root count (nothing a user
// could have put there). Each note is locked (flock) while it is read, used and
// removed, as OpenVPN's scripts lock the notes they change: one a script holds
// is left to it. `use` gets each note's name and contents and says whether it
// was dealt with; a note dealt with is removed while still locked, one that was
// not stays for the next time. A note that cannot be read is logged after
// `readFailure` and kept.
struct LeftBehindNotes
{
    std::string prefix;      // the notes' file names start with this
    std::string skipPrefix;  // ...but not with this (scratch files); empty: none
    std::size_t maxBytes = 0;
    std::string readFailure;
};

void forEachLeftBehindNote(const boost::filesystem::path& stateFolder, const LeftBehindNotes& notes,
                           const std::function<bool(const std::string& name, const std::string& contents)>& use);
void forEachLeftBehindNote(const boost::filesystem::path& stateFolder, const LeftBehindNotes& notes,
                           const std::function<bool(const std::string& contents)>& use);

}  // namespace bvVPN
