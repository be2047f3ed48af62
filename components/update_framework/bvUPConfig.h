#pragma once

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>

#include "components/core/bvCORBuffer.h"
#include "components/update_framework/bvUPTypes.h"

namespace bvUP {

class UpdateAPI;

// One offered update and how far its package download got: what the update
// check reported, the length the download announced and the bytes stored. A
// value type; the record file keeps it as its configuration record.
class Config
{
public:
    Config() = default;
    // The offer of a reply that has one (UpdateAPI::hasUpdate); otherwise a
    // configuration that is not valid. Byte counts of the download start at 0.
    explicit Config(const UpdateAPI& reply);

    virtual void setUrl(const std::string& url) { m_url = url; }
    virtual void setCurrentVersion(const std::string& version) { m_currentVersion = version; }
    virtual void setNewVersion(const std::string& version) { m_newVersion = version; }
    virtual void setHash(HashFunction function, const std::string& value)
    {
        m_hashFunction = function;
        m_hashValue = value;
    }
    virtual void setPriority(Priority priority) { m_priority = priority; }
    virtual void setFileFormat(FileFormat format) { m_fileFormat = format; }
    virtual void setChannel(const std::string& channel) { m_channel = channel; }
    virtual void setReason(Reason reason) { m_reason = reason; }
    // File size, announced length and stored bytes all at once.
    virtual void setSizes(std::uint64_t size) { m_fileSize = m_totalSize = m_downloadedSize = size; }

    void setTotalSize(std::uint64_t bytes) { m_totalSize = bytes; }
    // The length a transfer announces, rounded up. An unknown length (-1, or any
    // negative value) and one beyond 64 bits are stored as 2^64 - 1, so such a
    // download never counts as complete.
    void setTotalSize(double bytes);
    void setDownloadedSize(std::uint64_t bytes) { m_downloadedSize = bytes; }
    void setPassNewVersion(bool pass) { m_passNewVersion = pass; }

    const std::string& url() const { return m_url; }
    const std::string& currentVersion() const { return m_currentVersion; }
    const std::string& newVersion() const { return m_newVersion; }
    HashFunction hashFunction() const { return m_hashFunction; }
    const char* hashFunctionName() const { return hashFunctionToString(m_hashFunction); }
    const std::string& hashValue() const { return m_hashValue; }
    Priority priority() const { return m_priority; }
    FileFormat fileFormat() const { return m_fileFormat; }
    const std::string& channel() const { return m_channel; }
    Reason reason() const { return m_reason; }
    std::uint64_t fileSize() const { return m_fileSize; }
    std::uint64_t totalSize() const { return m_totalSize; }
    std::uint64_t downloadedSize() const { return m_downloadedSize; }
    bool passNewVersion() const { return m_passNewVersion; }

    // An offer: url, new version and digest are all known.
    bool isValid() const;
    // A valid offer whose announced length was stored in full.
    bool isDownloadComplete() const;
    bool isMandatory() const { return m_priority != Normal; }
    bool isForced() const { return m_priority == Forced; }

    bool operator==(const Config& other) const;
    bool operator!=(const Config& other) const { return !(*this == other); }

private:
    std::string m_url;
    std::string m_currentVersion;
    std::string m_newVersion;
    HashFunction m_hashFunction = SHA1;
    std::string m_hashValue;
    Priority m_priority = Normal;
    FileFormat m_fileFormat = ISO;
    std::string m_channel;
    Reason m_reason = NoReason;
    std::uint64_t m_fileSize = 0;
    std::uint64_t m_totalSize = 0;
    std::uint64_t m_downloadedSize = 0;
    bool m_passNewVersion = false;
};
typedef boost::shared_ptr<Config> ConfigPtr;

// A stored byte count (a double in the document) as an unsigned count: 2^64 or
// more, NaN and infinity read as 2^64 - 1, negative values as 0, fractions are
// dropped.
std::uint64_t byteCountFromDouble(double value);

// The configuration as the document of the message "com.brevanto.update.Config".
// False (and an empty output) when the document could not be written.
bool serializeConfig(const Config& config, bvCOR::Buffer& out);
// The configuration such a document holds. False when the bytes do not parse;
// `config` is empty when no such message was read.
bool deserializeConfig(const char* begin, const char* end, ConfigPtr& config);

}  // namespace bvUP
