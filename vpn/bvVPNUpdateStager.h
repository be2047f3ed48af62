#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <list>
#include <mutex>
#include <set>
#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/thread/thread.hpp>

#include "components/ipc/bvIPCPeerCredentials.h"

namespace bvVPN {

// Brings the update package a client names into the helper's root-only staging
// folder. The package folder is opened with the rights of the user who asked,
// by a child process that takes on that user's uid and groups, never following
// a link; only the open descriptor comes back. The child walks the path one
// folder at a time, each as a path descriptor, which asks its file system
// nothing: each is admitted before anything is looked up in it, and a folder on
// a file system users may mount (FUSE, which may never answer) is refused there;
// nothing mounted below the package is entered. The package's signature is
// checked there to learn which files it has; then "Manifest", "Manifest.sig"
// and every listed file (regular files owned by that user, each within its
// listed size) are copied, by their listed names, into "<staging>/package", emptied first, but never while the
// installer last started from it still runs. The copy is what gets checked
// again and run: nothing a client names is used as a path by root afterwards.
// Log lines and reasons never name the client's paths.
//
// Each request is opened on a thread of its own, and only once its folder is
// open does it take the stager, which checks, copies and hands on one package
// at a time: a member whose folder does not answer holds up no one else. Such a
// member has at most one opener at a time, waited for or given up on: until it
// has ended, their next request is refused at once and takes nothing.
class UpdateStager
{
public:
    struct Staged
    {
        boost::filesystem::path package;  // "<staging>/package"
    };
    // Called once the stager is free again: how the request went.
    using Done = std::function<void(bool staged, const Staged& files, const std::string& reason)>;
    // Called for a staged package while the stager is still held, so that
    // nothing is staged over it before it is handed on (to the installer).
    using HandOff = std::function<void(const Staged& files)>;

    enum class Acceptance
    {
        Accepted,  // `done` will be called
        Finishing,  // the stager takes no more requests
        EarlierRequestHeld,  // this member's last opener has not ended
    };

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

    // Opens the package on a thread of its own, then stages it, and reports
    // through `handOff` and `done` there. Anything but Accepted is decided at
    // once, and then neither is called. A request whose package opens while
    // another is staged is refused through `done`.
    Acceptance stageAsync(const bvIPC::PeerCredentials& caller, const boost::filesystem::path& packageFolder,
                          Done done, HandOff handOff = HandOff());

    // Takes no more requests, lets go of the packages still being opened, and
    // waits up to `limit` for the requests under way and their reports: true
    // when they ended in time.
    bool finish(std::chrono::milliseconds limit);

private:
    struct WorkerState;
    struct Worker
    {
        std::shared_ptr<bool> ended;  // set under the state's mutex
        boost::thread thread;
    };

    static void runRequest(const std::shared_ptr<WorkerState>& state, const boost::filesystem::path& stagingFolder,
                           const boost::filesystem::path& publicKeyFile, const bvIPC::PeerCredentials& caller,
                           const boost::filesystem::path& packageFolder, const Done& done, const HandOff& handOff);

    boost::filesystem::path m_stagingFolder;
    boost::filesystem::path m_publicKeyFile;
    std::shared_ptr<WorkerState> m_state;
    std::list<Worker> m_workers;  // under the state's mutex
};

}  // namespace bvVPN
