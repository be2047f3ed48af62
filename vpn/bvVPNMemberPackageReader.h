#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <boost/filesystem/path.hpp>

#include "components/ipc/bvIPCPeerCredentials.h"

namespace bvVPN {

class MemberProcess;

// Reads a member's update package with that member's rights, so that root
// reads nothing the member supplied. A child process (a MemberProcess) takes
// on the member's uid and groups and walks to the package folder one folder at
// a time, each as a path descriptor that asks its file system nothing; each is
// sent to the helper and admitted (not a file system members may mount, not a
// link) before anything is looked up in it. Once the folder is open, the child
// answers the helper's questions about the files below it, never following a
// link or entering another mount: what a file is (describe) and what it holds
// (read), the bytes streamed over the channel and never more than asked for.
// The helper's threads only ever wait on that channel, with a deadline, so a
// member's storage that never answers holds that member's child alone.
//
// Deadlines: the walk has kOpenLimit in all; after it, each answer of the child
// (a description, a chunk of bytes) must come within kAnswerLimit of the last,
// and the whole read within kReadAllowance plus one second per kBytesPerSecond
// that allowFor() was told of. A child that misses one is given up (killed, and
// charged to the member while it lives).
class MemberPackageReader
{
public:
    struct FileFacts
    {
        uid_t owner = static_cast<uid_t>(-1);
        std::uint64_t size = 0;
        bool executable = false;
    };
    // Takes the bytes of a file as they arrive; false stops the read.
    using Sink = std::function<bool(const char* bytes, std::size_t count, std::string& reason)>;

    static constexpr std::chrono::milliseconds kOpenLimit{5000};
    static constexpr std::chrono::milliseconds kAnswerLimit{5000};
    static constexpr std::chrono::seconds kReadAllowance{30};
    static constexpr std::uint64_t kBytesPerSecond = 1024u * 1024u;

    // `cancel` (an eventfd, -1: none) ends every wait at once when readable.
    MemberPackageReader(const bvIPC::PeerCredentials& member, int cancel);
    // close()
    ~MemberPackageReader();
    MemberPackageReader(const MemberPackageReader&) = delete;
    MemberPackageReader& operator=(const MemberPackageReader&) = delete;

    // Starts the child and walks to `folder`; false with a reason for the log
    // (which never names the path).
    bool open(const boost::filesystem::path& folder, std::string& reason);

    // What regular file `name` (relative, below the folder) is, without opening
    // it for reading.
    bool describe(const std::string& name, FileFacts& facts, std::string& reason);

    // Streams regular file `name` into `sink`: false unless it is still a
    // regular file of `owner`'s holding exactly `size` bytes, as the child sees
    // it on the very descriptor it reads (what describe() saw may have been
    // replaced since), and more are never taken. After a false, the reader
    // takes no more questions.
    bool read(const std::string& name, std::uint64_t size, uid_t owner, const Sink& sink, std::string& reason);

    // From now on the whole read may take kReadAllowance plus the time for
    // `bytes` at kBytesPerSecond.
    void allowFor(std::uint64_t bytes);

    // Ends the child: one that answered everything ends on the closed channel
    // and is collected; one that did not is given up at once.
    void close();

    // Whether a wait ended because `cancel` became readable.
    bool cancelled() const;

private:
    bool ask(std::uint32_t op, const std::string& name, std::uint64_t size, uid_t owner, std::string& reason);
    // Receives the child's next message into `buffer` (its size set); false
    // (reason set) past the deadline, on a cancel, or on the channel's end.
    bool receive(std::string& buffer, std::string& reason);
    bool receiveFacts(const std::string& name, FileFacts& facts, std::string& reason);

    bvIPC::PeerCredentials m_member;
    int m_cancel;
    int m_channel = -1;
    bool m_broken = false;  // a read went wrong midway: no more questions
    bool m_unanswered = false;  // the child missed a deadline (or the helper ends)
    std::unique_ptr<MemberProcess> m_child;
    std::chrono::steady_clock::time_point m_deadline;
};

}  // namespace bvVPN
