#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/thread/thread.hpp>

#include "components/ipc/bvIPCPeerCredentials.h"

namespace bvVPN {

// Brings the update package a client names into the helper's root-only staging
// folder. The package folder is opened with the rights of the user who asked,
// by a child process that takes on that user's uid and groups, never following
// a link; only the open descriptor comes back. It is opened as a path
// descriptor first, and a folder on a file system users may mount (FUSE, which
// may never answer) is refused before anything is asked of it; nothing mounted
// below it is entered. The package's signature is checked there to learn which
// files it has; then "Manifest", "Manifest.sig" and every listed file (regular
// files owned by that user, each within its listed size) are copied, by their
// listed names, into "<staging>/package", emptied first, but never while the
// installer last started from it still runs. The copy is what gets checked
// again and run: nothing a client names is used as a path by root afterwards.
// Log lines and reasons never name the client's paths.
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

    // How long the end waits for a staging still under way.
    static constexpr std::chrono::seconds kEndWait{5};

    UpdateStager(const boost::filesystem::path& stagingFolder, const boost::filesystem::path& publicKeyFile);
    // finish() with kEndWait; a staging that did not end by then is left running.
    ~UpdateStager();
    UpdateStager(const UpdateStager&) = delete;
    UpdateStager& operator=(const UpdateStager&) = delete;

    // Stages on the calling thread; false with a reason for the log.
    bool stage(const bvIPC::PeerCredentials& caller, const boost::filesystem::path& packageFolder, Staged& staged,
               std::string& reason) const;

    // Stages on a thread of its own and reports through `done` there. False
    // (and `done` is not called) while another staging, or its `done`, is under
    // way, or once the stager is finishing.
    bool stageAsync(const bvIPC::PeerCredentials& caller, const boost::filesystem::path& packageFolder, Done done);

    // Takes no more requests and waits up to `limit` for a staging under way and
    // its `done`: true when they ended in time.
    bool finish(std::chrono::milliseconds limit);

private:
    struct WorkerState
    {
        std::mutex mutex;
        std::condition_variable ended;
        bool busy = false;
        bool closed = false;
    };

    static bool stageWith(const boost::filesystem::path& stagingFolder, const boost::filesystem::path& publicKeyFile,
                          const bvIPC::PeerCredentials& caller, const boost::filesystem::path& packageFolder,
                          Staged& staged, std::string& reason);

    boost::filesystem::path m_stagingFolder;
    boost::filesystem::path m_publicKeyFile;
    std::shared_ptr<WorkerState> m_state;
    boost::thread m_worker;
};

}  // namespace bvVPN
