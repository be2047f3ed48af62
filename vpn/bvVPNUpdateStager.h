#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/thread/thread.hpp>

#include "components/ipc/bvIPCPeerCredentials.h"

namespace bvVPN {

// Brings the update a client names into the helper's root-only staging folder.
// The installer, its detached signature ("<installer>.sig") and its
// configuration file are opened with the rights of the user who asked, by a
// child process that takes on that user's uid and groups, never following a
// link; only the open descriptors come back. Each is copied, within a size
// limit, under a fixed name into the staging folder, which is also where the
// installer runs: nothing a client names is used as a path by root afterwards.
// Log lines and reasons never name the client's paths.
class UpdateStager
{
public:
    struct Staged
    {
        boost::filesystem::path installer;   // "installer"; the signature lies beside it
        boost::filesystem::path configFile;  // "installer.config"
    };
    using Done = std::function<void(bool staged, const Staged& files, const std::string& reason)>;

    static constexpr std::size_t kMaxInstallerBytes = 64u * 1024u * 1024u;
    static constexpr std::size_t kMaxSignatureBytes = 4096;
    static constexpr std::size_t kMaxConfigBytes = 1024u * 1024u;

    explicit UpdateStager(const boost::filesystem::path& stagingFolder);
    // Waits for a staging still under way.
    ~UpdateStager();
    UpdateStager(const UpdateStager&) = delete;
    UpdateStager& operator=(const UpdateStager&) = delete;

    // Stages on the calling thread; false with a reason for the log.
    bool stage(const bvIPC::PeerCredentials& caller, const boost::filesystem::path& installer,
               const boost::filesystem::path& configFile, Staged& staged, std::string& reason) const;

    // Stages on a thread of its own and reports through `done` there. False
    // (and `done` is not called) while another staging, or its `done`, is under way.
    bool stageAsync(const bvIPC::PeerCredentials& caller, const boost::filesystem::path& installer,
                    const boost::filesystem::path& configFile, Done done);

private:
    boost::filesystem::path m_stagingFolder;
    std::atomic<bool> m_busy{false};
    boost::thread m_worker;
};

}  // namespace bvVPN
