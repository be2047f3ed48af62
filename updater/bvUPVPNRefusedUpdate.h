#pragma once

#include <string>

#include "components/filesystem/bvFSOperations.h"

namespace bvUP {
namespace VPN {

// The update version that was refused for good (already tried, or not signed),
// kept in "Update.refused" beside the update record file, so that no later
// check, and no later start of the client, offers it again. Only the last
// refusal is kept: any other version is offered as before.
class RefusedUpdate
{
public:
    static const char kFileName[];

    explicit RefusedUpdate(const bvFS::Path& folder);

    bool isRefused(const std::string& version) const;
    // False when the mark cannot be written.
    bool refuse(const std::string& version);

private:
    bvFS::Path m_file;
};

}  // namespace VPN
}  // namespace bvUP
