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
#include "vpn/bvVPNUpdateRefusal.h"

namespace bvVPN {

// Brings the update package a client names into the helper's root-only staging
// folder without root reading anything the client supplied: a child process
// with the rights of the user who asked (MemberPackageReader) walks to the
// package folder one folder at a time, each admitted before anything is looked
// up in it (a file system users may mount, FUSE, which may never answer, is
// refused; nothing mounted below the package is entered), and hands root only
// bytes. Each request is judged before it costs anything shared: first the
// manifest and its signature, the version against the running helper, the
// record of versions tried and the one tried in this boot, and whether another
// installer runs; then every listed file must be there, the user's own, a
// regular file of exactly its listed size. Only then are "Manifest",
// "Manifest.sig" and the listed files, by their listed names, written into the
// request's own root-only folder (StagingRequestFolder); the child checks each
// file's owner, kind and size again on the descriptor it reads it from, so that
// nothing swapped in since the judgement is copied. The copy is what gets
// checked again and run: nothing a client names is used as a path by root.
// Log lines and reasons never name the client's paths.
//
// Each request runs on a thread of its own, so no member's request waits for
// another's, nor is refused for it. Only the hand-over is one at a time: the
// staged package replaces "<staging>/package" and is handed on (to the
// installer), never while the installer last started from it still runs. A
// member has one request under way at a time (its child waited for, or given
// up on and still alive): until it has ended, their next request is refused at
// once and takes nothing.
class UpdateStager
{
public:
    struct Staged
    {
        boost::filesystem::path package;  // "<staging>/package"
        // When nothing was staged: the refusal's kind for the client.
        UpdateRefusal refusal = UpdateRefusal::CouldNotStart;
    };
    // Called once the request holds nothing any more (the member may ask
    // again, the hand-over is free): how the request went.
    using Done = std::function<void(bool staged, const Staged& files, const std::string& reason)>;
    // Called for a staged package while the hand-over is still held, so that
    // nothing is staged over it before it is handed on (to the installer).
    using HandOff = std::function<void(const Staged& files)>;

    enum class Acceptance
    {
        Accepted,  // `done` will be called
        Finishing,  // the stager takes no more requests
        EarlierRequestHeld,  // this member's last request (or its child) has not ended
    };

    // Each staged file is at most this large whatever the manifest says.
    static constexpr std::uint64_t kMaxFileBytes = 256u * 1024u * 1024u;

    // How long the end waits for the stagings under way (which a stop ends
    // at once: none waits on a member's storage).
    static constexpr std::chrono::seconds kEndWait{5};

    // runningVersion defaults to the helper's own version.
    UpdateStager(const boost::filesystem::path& stagingFolder, const boost::filesystem::path& publicKeyFile,
                 const std::string& runningVersion = std::string());
    // finish() with kEndWait; a staging that did not end by then is left running.
    ~UpdateStager();
    UpdateStager(const UpdateStager&) = delete;
    UpdateStager& operator=(const UpdateStager&) = delete;

    // Stages on the calling thread, into "<staging>/package"; false with a
    // reason for the log (and the refusal's kind in `staged`).
    bool stage(const bvIPC::PeerCredentials& caller, const boost::filesystem::path& packageFolder, Staged& staged,
               std::string& reason);

    // Stages the package on a thread of its own, and reports through `handOff`
    // and `done` there. Anything but Accepted is decided at once, and then
    // neither is called.
    Acceptance stageAsync(const bvIPC::PeerCredentials& caller, const boost::filesystem::path& packageFolder,
                          Done done, HandOff handOff = HandOff());

    // Takes no more requests and lets go of the packages still being opened,
    // without waiting: no staging hands a package on (to the installer) from
    // here on, but one handing over already.
    void close();
    // close(), then waits up to `limit` for the requests under way and their
    // reports: true when they ended in time.
    bool finish(std::chrono::milliseconds limit);

private:
    struct WorkerState;
    struct Worker
    {
        std::shared_ptr<bool> ended;  // set under the state's mutex
        boost::thread thread;
    };

    struct Settings
    {
        boost::filesystem::path stagingFolder;
        boost::filesystem::path publicKeyFile;
        std::string runningVersion;
    };

    // Stages and hands over one request; false with the reason and kind.
    static bool runRequest(WorkerState& state, const Settings& settings, const bvIPC::PeerCredentials& caller,
                           const boost::filesystem::path& packageFolder, const HandOff& handOff, Staged& staged,
                           std::string& reason);

    Settings m_settings;
    std::shared_ptr<WorkerState> m_state;
    std::list<Worker> m_workers;  // under the state's mutex
};

}  // namespace bvVPN
