#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>

#include <boost/filesystem/path.hpp>

#include "components/filesystem/bvFSDescriptor.h"

namespace bvVPN {

// The children given up on while they worked for a member, noted in a folder
// of root's alone, so that every life of the helper counts them: one held in a
// member's file system that never answers cannot even be killed, and outlives
// the helper that started it. A child is known by its identifier, its start time
// and the boot it runs in, so that a process that later takes over its
// identifier is never counted; one seen to have ended is dropped. Only root
// writes the record and only root can open its folder: a member can neither add
// to it nor take from it, nor keep it locked.
//
// Every step is bounded: the record holds at most kMaxChildren children and is
// read up to its size limit; what a child is doing is learnt from /proc/<pid>/stat
// alone, which never waits on the child.
class GivenUpRecord
{
public:
    // At most this many children are noted; one more is not noted (but still
    // counted by the life that gave it up). A member has at most one at a time.
    static constexpr std::size_t kMaxChildren = 4096;
    // The record's size at most: a line per child.
    static constexpr std::size_t kMaxBytes = kMaxChildren * 96;

    // The record in `folder`, made root's alone (0700) when missing; null, with
    // the reason, when the folder cannot be made or is not root's alone.
    static std::unique_ptr<GivenUpRecord> open(const boost::filesystem::path& folder, std::string& reason);

    // Notes `pid`, given up while it worked for `member`; false with the reason
    // when it could not be noted (it has ended already, the record is full or
    // cannot be written).
    bool add(pid_t pid, uid_t member, std::string& reason);
    // Whether a child noted for `member` still runs. Those that have ended are
    // dropped from the record on the way.
    bool holdsOneOf(uid_t member);

    static const char* fileName() { return "given-up-children"; }

private:
    explicit GivenUpRecord(bvFS::Descriptor folder) : m_folder(std::move(folder)) {}

    bvFS::Descriptor m_folder;
};

}  // namespace bvVPN
