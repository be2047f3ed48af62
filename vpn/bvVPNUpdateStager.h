#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/thread/thread.hpp>

#include "components/ipc/bvIPCPeerCredentials.h"

namespace bvVPN {

// Brings the update package a client names into the helper's root-only staging
// folder. The package folder is opened with the rights of the user who asked,
// by a child process that takes on that user's uid and groups, never following
// a link; only the open descriptor comes back. The package's signature is
// checked there to learn which files it has; then "Manifest", "Manifest.sig"
// and every listed file (regular files owned by that user, each within its
// listed size) are copied, by their listed names, into "<staging>/package",
// emptied first. The copy is what gets checked again and run: nothing a client
// names is used as a path by root afterwards. Log lines and reasons never name
// the client's paths.
class UpdateStager
{
public:
    struct Staged
    {
        boost::filesystem::path package;  // "<staging>/package"
    };
    using Done = std::function<void(bool staged, const Staged& files, const std::string& reason)>;

    // Each staged file is at most this large whatever the manifest says.
    static constexpr std::uint64_t kMaxFileBytes = 256u * 1024u * 1024u;

    UpdateStager(const boost::filesystem::path& stagingFolder, const boost::filesystem::path& publicKeyFile);
    // Waits for a staging still under way.
    ~UpdateStager();
    UpdateStager(const UpdateStager&) = delete;
    UpdateStager& operator=(const UpdateStager&) = delete;

    // Stages on the calling thread; false with a reason for the log.
    bool stage(const bvIPC::PeerCredentials& caller, const boost::filesystem::path& packageFolder, Staged& staged,
               std::string& reason) const;

    // Stages on a thread of its own and reports through `done` there. False
    // (and `done` is not called) while another staging, or its `done`, is under way.
    bool stageAsync(const bvIPC::PeerCredentials& caller, const boost::filesystem::path& packageFolder, Done done);

private:
    boost::filesystem::path m_stagingFolder;
    boost::filesystem::path m_publicKeyFile;
    std::atomic<bool> m_busy{false};
    boost::thread m_worker;
};

}  // namespace bvVPN
