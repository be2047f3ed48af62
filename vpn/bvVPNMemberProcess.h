#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// A child process that acts with a member's rights on what a member may change.
// A member's file system may never answer, and a process held in it cannot even
// be killed, so such a child is given nothing of the helper and is never waited
// for without a bound:
// - right after the fork, before anything that could block, it closes every
//   descriptor but the one it is given to keep, and its standard input, output
//   and error become /dev/null: it holds no lock, no socket, no log of the
//   helper's, however long it lives;
// - waiting for it has a limit; one that has not ended by then, or whose owner
//   goes first, is killed and abandoned: it is collected once it has ended, at
//   the next member process's start or end (or collectAbandoned()). Nothing
//   waits for it, and no thread is kept for it.
// - one abandoned while it worked for a member is counted against that member
//   until it has ended, by this helper and, through a record of root's own
//   (keepRecordIn), by every later one: it outlives the helper that started it.
class MemberProcess
{
public:
    // Forks a child that sheds the helper's descriptors, keeping `keep` (-1: none),
    // and runs `body`, which must not return and may do nothing but system calls
    // (the helper has other threads). started() tells whether the fork worked.
    MemberProcess(int keep, const std::function<void()>& body);
    // Kills the child unless it has been seen to end, and abandons it.
    ~MemberProcess();
    MemberProcess(const MemberProcess&) = delete;
    MemberProcess& operator=(const MemberProcess&) = delete;

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }

    // Waits until the child ends or `deadline` passes: true with its wait status
    // once it has ended.
    bool waitUntil(std::chrono::steady_clock::time_point deadline, int& status);

    // Stops waiting without ending it: it goes on, and is collected with the
    // abandoned ones once it has ended.
    void leave();

    // Collects the abandoned children that have ended; never waits.
    static void collectAbandoned();

    // Counts the child as the work of `member` (a uid) once it is abandoned,
    // so that whoever serves that member can hold off while it lives.
    void chargeTo(uid_t member) { m_member = member; }
    // Whether a child charged to `member` was abandoned and has not ended: one of
    // this helper's not collected yet (those that have ended are collected
    // first), or one the record notes that still runs; never waits.
    static bool abandonedOf(uid_t member);

    // From now on the children abandoned while charged to a member are noted in
    // the record in `folder` (made root's alone when missing), and abandonedOf
    // counts those an earlier helper noted too. False with the reason when the
    // record cannot be kept there: then only this helper's own are counted.
    static bool keepRecordIn(const boost::filesystem::path& folder, std::string& reason);

private:
    pid_t m_pid = -1;
    uid_t m_member = static_cast<uid_t>(-1);
    int m_pidfd = -1;  // -1 where the kernel has no pidfd: the wait then polls
    bool m_reaped = false;
};

}  // namespace bvVPN
