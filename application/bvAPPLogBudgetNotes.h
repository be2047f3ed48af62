#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/optional.hpp>

#include "components/filesystem/bvFSDescriptor.h"

namespace bvAPP {

// What each local user's lines have spent of their log budget in the current
// window, kept in a small note per user, so that the budget holds across the
// helper's lives: the helper ends whenever its last client leaves, and a user who
// leaves and comes back must not get a fresh budget each time. The notes lie in
// a folder of the writer's alone (0700), each note its alone (0600); both are
// reached through descriptors, never through a link.
class LogBudgetNotes
{
public:
    struct Note
    {
        // On the steady clock, which counts from the machine's start and so is
        // the same for every process until the next boot.
        std::chrono::steady_clock::time_point windowStart;
        std::size_t bytes = 0;
        std::size_t leftOut = 0;
    };

    // `folder` is made when the first note is written.
    explicit LogBudgetNotes(boost::filesystem::path folder);
    LogBudgetNotes(const LogBudgetNotes&) = delete;
    LogBudgetNotes& operator=(const LogBudgetNotes&) = delete;

    // The note of a user's session (bvCOR::LogSession::ofUser); none for any other
    // session, for a user without one, or when it cannot be read.
    boost::optional<Note> read(const std::string& session);
    // False when the session is not a user's or the note cannot be written.
    bool write(const std::string& session, const Note& note);

    // The note's file name for a user's session ("uid-<n>"), "" for any other.
    static std::string fileNameOf(const std::string& session);

private:
    // The folder's descriptor, kept once opened; -1 when it is not (yet) there
    // or is not the writer's alone.
    int folder(bool create);

    boost::filesystem::path m_folder;
    bvFS::Descriptor m_descriptor;
};

}  // namespace bvAPP
