#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <boost/filesystem/path.hpp>

namespace bvVPN {

class MemberProcess;

// Empties and removes the folders set aside in the drop folder (".stale-*"),
// on a thread of its own: a user's folder with that user's rights alone, in a
// child process; a folder of root's by root, through descriptors only, never
// following a link nor leaving its mount: nothing a user mounted in a folder
// set aside (a file system that may never answer) is entered or asked anything.
// What cannot be emptied is logged and stays for the next pass; the helper asks
// for one at every start. At the end the emptying is waited for, up to a limit;
// a child still running then is left to finish on its own.
class StaleFolders
{
public:
    static const char* prefix() { return ".stale-"; }
    // How long the helper's end waits for emptying still under way.
    static constexpr std::chrono::seconds kEndWait{5};

    explicit StaleFolders(boost::filesystem::path dropFolder);
    // finish() with the helper's own limit.
    ~StaleFolders();
    StaleFolders(const StaleFolders&) = delete;
    StaleFolders& operator=(const StaleFolders&) = delete;

    // Asks for a pass over every set-aside folder; returns at once.
    void sweep();
    // Waits up to `limit` for the passes asked for to end, then stops: true
    // when they ended in time. Later sweeps are ignored.
    bool finish(std::chrono::milliseconds limit);

private:
    enum class Outcome
    {
        Emptied,
        Failed,
        Abandoned,  // the helper ends first
    };

    void run();
    void sweepOnce();
    void emptyAside(int dropFolder, long long mount, const std::string& name);
    Outcome waitForChild(MemberProcess& child);

    const boost::filesystem::path m_dropFolder;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_requested = false;
    bool m_busy = false;
    bool m_finished = false;
    std::atomic<bool> m_abandon{false};
    std::thread m_worker;
};

}  // namespace bvVPN
