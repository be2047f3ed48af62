/*
 * Serves a minimal FUSE filesystem straight over /dev/fuse: a root folder holding one regular file
 * whose bytes are `m_contents`, both reported as uid and gid 0 with mode 0755. `mount` must run
 * first; it opens the device and keeps the descriptor in `m_fd`. `serveUntil` then reads each
 * kernel request from `m_fd` and hands it to `answer`. `answer` picks a reply by opcode and sends
 * it back on the same descriptor through `reply`.
 */
#pragma once

// A member's FUSE mount as root sees it: a folder holding one program, both
// claimed to be root's and writable by root alone, served over /dev/fuse with
// no library (the kernel's protocol, just what a stat, an open and reads ask).
#include <errno.h>
#include <fcntl.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace bvAPPTest {

class FuseTree
{
public:
    FuseTree(std::string fileName, std::string contents)
        : m_fileName(std::move(fileName)), m_contents(std::move(contents))
    {
    }

    // Mounts the tree on `folder` for `owner`, who lets others use it
    // (allow_other). False when FUSE cannot be mounted here.
    bool mount(const std::string& folder, uid_t owner)
    {
        m_fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (m_fd < 0) return false;
        // The kernel needs the device descriptor in `fd=` plus the root's mode, user and group;
        // `owner` is given for both the user and the group id.
        const std::string options = "fd=" + std::to_string(m_fd) + ",rootmode=40000,user_id=" +
                                    std::to_string(owner) + ",group_id=" + std::to_string(owner) + ",allow_other";
        return ::mount("bvtest", folder.c_str(), "fuse.bvtest", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }

    // Answers requests until `done` says so; `done` is asked at least every 20 ms.
    template <typename Done>
    void serveUntil(Done done)
    {
        // The kernel refuses reads into a buffer smaller than FUSE_MIN_READ_BUFFER, so the buffer
        // is at least that size plus extra room.
        std::vector<char> buffer(FUSE_MIN_READ_BUFFER + 64 * 1024);
        while (!done()) {
            pollfd waiting{m_fd, POLLIN, 0};
            // The 20 ms poll timeout makes sure `done` is checked again even when no requests
            // arrive.
            if (::poll(&waiting, 1, 20) != 1) continue;
            const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
            if (n < static_cast<ssize_t>(sizeof(fuse_in_header))) {
                // These errors are retried; any other failure, or a read shorter than a header,
                // ends serving.
                if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == ENOENT)) continue;
                return;  // unmounted
            }
            fuse_in_header in;
            std::memcpy(&in, buffer.data(), sizeof in);
            answer(in, buffer.data() + sizeof in);
        }
    }

private:
    // FUSE_ROOT_ID is the node id the kernel uses for the mount's root, so the folder takes it and
    // the file takes the next id, 2.
    static constexpr std::uint64_t kFolder = FUSE_ROOT_ID;
    static constexpr std::uint64_t kFile = 2;

    fuse_attr attributes(std::uint64_t node) const
    {
        fuse_attr attr{};
        attr.ino = node;
        attr.mode = node == kFolder ? (S_IFDIR | 0755) : (S_IFREG | 0755);
        attr.nlink = node == kFolder ? 2 : 1;
        attr.size = node == kFolder ? 0 : m_contents.size();
        // Counts 512-byte blocks, rounding up: a 1000-byte file gives (1000+511)/512 = 2.
        attr.blocks = (attr.size + 511) / 512;
        attr.blksize = 4096;
        attr.uid = 0;  // the claim
        attr.gid = 0;
        return attr;
    }

    void reply(const fuse_in_header& in, int error, const void* payload = nullptr, std::size_t size = 0)
    {
        fuse_out_header out{};
        // An error reply carries only the header; any payload passed with it is dropped.
        out.len = static_cast<std::uint32_t>(sizeof out + (error ? 0 : size));
        // The kernel expects the error as a negative errno.
        out.error = -error;
        out.unique = in.unique;
        std::string message(reinterpret_cast<const char*>(&out), sizeof out);
        if (!error && size) message.append(static_cast<const char*>(payload), size);
        (void)!::write(m_fd, message.data(), message.size());
    }

    void answer(const fuse_in_header& in, const char* body)
    {
        switch (in.opcode) {
        case FUSE_INIT: {
            fuse_init_in asked;
            std::memcpy(&asked, body, sizeof asked);
            fuse_init_out init{};
            init.major = FUSE_KERNEL_VERSION;
            // Agrees on the lower of the kernel's minor version and the one this header was built
            // with.
            init.minor = asked.minor < FUSE_KERNEL_MINOR_VERSION ? asked.minor : FUSE_KERNEL_MINOR_VERSION;
            init.max_readahead = asked.max_readahead;
            init.max_write = 4096;
            return reply(in, 0, &init, sizeof init);
        }
        case FUSE_LOOKUP: {
            // A lookup's body is the null-terminated name, so only the file's exact name, looked
            // up in the folder, is found.
            if (in.nodeid != kFolder || m_fileName != body) return reply(in, ENOENT);
            fuse_entry_out entry{};
            entry.nodeid = kFile;
            entry.attr = attributes(kFile);
            return reply(in, 0, &entry, sizeof entry);
        }
        case FUSE_GETATTR: {
            fuse_attr_out attr{};
            // Every node id other than the file's is answered as the folder.
            attr.attr = attributes(in.nodeid == kFile ? kFile : kFolder);
            return reply(in, 0, &attr, sizeof attr);
        }
        case FUSE_OPEN:
        case FUSE_OPENDIR: {
            fuse_open_out open{};
            open.fh = in.nodeid;
            return reply(in, 0, &open, sizeof open);
        }
        case FUSE_READ: {
            fuse_read_in read;
            std::memcpy(&read, body, sizeof read);
            // The offset is clamped to the size, so reading past the end returns no bytes. For
            // example, with 100 bytes of contents, offset 80 and size 4096, the reply carries 20
            // bytes.
            const std::size_t at = read.offset < m_contents.size() ? read.offset : m_contents.size();
            const std::size_t size = std::min<std::size_t>(read.size, m_contents.size() - at);
            return reply(in, 0, m_contents.data() + at, size);
        }
        case FUSE_FLUSH:
        case FUSE_RELEASE:
        case FUSE_RELEASEDIR:
        case FUSE_ACCESS:
            return reply(in, 0);
        case FUSE_FORGET:
        case FUSE_BATCH_FORGET:
        case FUSE_INTERRUPT:
            // The kernel waits for no reply to these, so none is written.
            return;  // no answer is awaited
        default:
            // ENOSYS tells the kernel this operation is not supported.
            return reply(in, ENOSYS);
        }
    }

    std::string m_fileName;
    std::string m_contents;
    int m_fd = -1;
};

}  // namespace bvAPPTest
