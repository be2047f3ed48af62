#pragma once

#include <sys/types.h>

#include <string>

#include <boost/filesystem/path.hpp>

#include "components/filesystem/bvFSDescriptor.h"

namespace bvVPN {

// One update request's own root-only folder below the staging folder,
// "<staging>/incoming/<helper pid>-<number>", into which the bytes of that
// request's package are written. Requests staged at the same time so never
// meet; only the hand-over replaces "<staging>/package", the folder the
// installer reads. Made, filled, moved and removed through descriptors only,
// never following a link. Removed with the object unless handed over; what a
// helper that ended midway left behind is removed by a later one.
class StagingRequestFolder
{
public:
    StagingRequestFolder() = default;
    ~StagingRequestFolder();
    StagingRequestFolder(const StagingRequestFolder&) = delete;
    StagingRequestFolder& operator=(const StagingRequestFolder&) = delete;

    // Makes the staging folder (root's alone) when missing, and this request's
    // folder in it.
    bool make(const boost::filesystem::path& stagingFolder, std::string& reason);

    // Creates file `name` (a plain relative name; its folders are made on the
    // way) with `mode`, open for writing.
    bvFS::Descriptor create(const std::string& name, mode_t mode, std::string& reason);

    // Replaces "<staging>/package" with this folder's content.
    bool handOver(std::string& reason);

    // Removes the request folders of helpers that have ended (one killed while
    // copying a package in leaves its part of it), as make() does: for the
    // helper's start, so that a life that stages nothing does not keep them.
    static void removeLeftBehind(const boost::filesystem::path& stagingFolder);

    static boost::filesystem::path packageOf(const boost::filesystem::path& stagingFolder)
    {
        return stagingFolder / "package";
    }

private:
    bvFS::Descriptor m_staging;
    bvFS::Descriptor m_incoming;
    bvFS::Descriptor m_folder;
    std::string m_name;
};

// Removes `name` in the folder open as `parent` and all below it, through
// descriptors, following no link; true when it is gone (or was not there).
bool removeTreeAt(int parent, const std::string& name);

}  // namespace bvVPN
