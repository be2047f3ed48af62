#pragma once

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>

#include "components/core/bvCORBuffer.h"
#include "components/filesystem/bvFSOperations.h"

namespace bvUP {

class Config;

// The updater's state across runs: the file "Update.1" with the configuration
// of the offered update (record "UCFG" at offset 0) and the downloaded package
// (record "UISO" at offset 524,288), each a tag, a big-endian 32-bit length and
// the payload. A memory implementation keeps the same two records in memory.
//
// A handle: copies share one implementation. Every record function of a file
// takes a process-wide lock of that file, opens it, and closes it again; a
// missing file is created at once, 184,549,376 zero bytes, mode 0600.
class Datafile
{
public:
    enum Kind { FileKind = 0, MemoryKind = 1 };

    static const char kFileName[];              // "Update.1"
    static const std::uint64_t kFileSize;       // 184,549,376
    static const std::uint64_t kPackageOffset;  // 524,288
    // The largest configuration payload: what fits below the package record.
    static const std::uint64_t kMaxConfigSize;  // 524,280

    // A record file in `folder`.
    Datafile(Kind kind, const bvFS::Path& folder);
    // Records in memory.
    Datafile();

    // False when the configuration cannot be written or is too large.
    bool writeConfig(const Config& config) const;
    // False, and `config` unchanged, when there is no configuration record.
    bool readConfig(Config& config) const;
    // False for payloads of 4 GiB or more.
    bool writeData(const std::string& data) const;
    bool writeData(const bvCOR::Buffer& data) const;
    bool readData(bvCOR::Buffer& data) const;

    // The folder joined with "Update.1"; empty (and an error line) in memory,
    // and empty when the folder is unknown.
    bvFS::Path filename() const;
    const bvFS::Path& folder() const;
    Kind kind() const;

    // Process-wide handles, made on first use and kept until the process ends.
    static Datafile& ApplicationCache();
    static Datafile& UserDesktop();
    static Datafile& UserCache();
    static Datafile& LocalSystemCache();
    static Datafile& Memory();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUP
