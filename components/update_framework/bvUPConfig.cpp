/*
 * Builds a Config from an update reply, keeps its byte counts in range, and stores it as one named
 * message in the bvIO document format. serializeConfig() writes through WriterImpl, which
 * registers ConfigMessage and writes the single message. deserializeConfig() reads through
 * ReaderImpl, whose registry callback copies out the config of the message read. ConfigMessage
 * lays the fields out positionally in three sub-messages plus two extensions, so records without
 * the extensions still read.
 */
#include "components/update_framework/bvUPConfig.h"

#include <cmath>
#include <limits>
#include <sstream>

#include <boost/make_shared.hpp>

#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIODocument.h"
#include "components/io/bvIOMessageRegistry.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"
#include "components/update_framework/bvUPUpdateAPI.h"

namespace bvUP {

namespace {

// Reader and writer both register ConfigMessage under this name; a message of another name yields
// no config.
const char kConfigMessage[] = "com.brevanto.update.Config";
// This is the saturated value for counts that are NaN or too large.
const std::uint64_t kLargestCount = std::numeric_limits<std::uint64_t>::max();
// 2^64 as a double: the first value that does not fit an unsigned 64-bit count.
const double kCountLimit = 18446744073709551616.0;

// The message form of a configuration: three sub-messages and two extensions
// (channel and reason, and passNewVersion) that older records may lack.
class ConfigMessage
{
public:
    ConfigMessage() = default;
    explicit ConfigMessage(const Config& config) : m_config(config) {}
    // This is the constructor used with a ReadState; it starts from a default Config, which read()
    // then fills.
    explicit ConfigMessage(bvIO::ReadState&) {}

    const Config& config() const { return m_config; }

    void read(bvIO::ReadState& rs)
    {
        bvIO::ReadContext& in = rs.context;
        // The reads must mirror write() field for field, because the format is positional.
        in.startSubMessage();
        m_config.setCurrentVersion(in.readString());
        m_config.setNewVersion(in.readString());
        m_config.setPriority(stringToPriority(in.readString()));
        // Channel and reason sit in an extension at the end of the first sub-message. Records
        // without it keep Config's defaults for both.
        in.nextExtension();
        if (in.isValidExtension()) {
            m_config.setChannel(in.readString());
            m_config.setReason(stringToReason(in.readString()));
        }
        in.endSubMessage();

        in.startSubMessage();
        m_config.setUrl(in.readString());
        // The hash function is read into a local first: inside a single setHash call, the order in
        // which the two readString arguments are evaluated is unspecified.
        const HashFunction function = stringToHashFunction(in.readString());
        m_config.setHash(function, in.readString());
        m_config.setFileFormat(stringToFileFormat(in.readString()));
        in.endSubMessage();

        in.startSubMessage();
        // Sizes are stored as doubles. NaN and 2^64 or more become the largest count, negatives
        // become 0, and the rest are truncated.
        m_config.setSizes(byteCountFromDouble(in.readDouble()));
        m_config.setTotalSize(byteCountFromDouble(in.readDouble()));
        m_config.setDownloadedSize(byteCountFromDouble(in.readDouble()));
        in.endSubMessage();

        // passNewVersion sits in the trailing extension; records without it keep the default.
        in.nextExtension();
        if (in.isValidExtension())
            m_config.setPassNewVersion(in.readBool());
    }

    void write(bvIO::BaseWriteInterface& wi) const
    {
        bvIO::WriteContext& out = wi.context;
        out.startSubMessage();
        out.writeString(m_config.currentVersion());
        out.writeString(m_config.newVersion());
        out.writeString(priorityToString(m_config.priority()));
        // This extension is opened inside the first sub-message, and the following endSubMessage()
        // closes both.
        out.startExtension();
        out.writeString(m_config.channel());
        out.writeString(reasonToString(m_config.reason()));
        out.endSubMessage();

        out.startSubMessage();
        out.writeString(m_config.url());
        out.writeString(m_config.hashFunctionName());
        out.writeString(m_config.hashValue());
        out.writeString(fileFormatToString(m_config.fileFormat()));
        out.endSubMessage();

        out.startSubMessage();
        // Counts are written as doubles; read() turns them back into integers with
        // byteCountFromDouble().
        out.writeDouble(static_cast<double>(m_config.fileSize()));
        out.writeDouble(static_cast<double>(m_config.totalSize()));
        out.writeDouble(static_cast<double>(m_config.downloadedSize()));
        out.endSubMessage();

        out.startExtension();  // closed by the end of the enclosing sub-message
        out.writeBool(m_config.passNewVersion());
    }

private:
    Config m_config;
};

class WriterImpl : public bvIO::Writer
{
public:
    explicit WriterImpl(const Config& config) : m_message(config) {}

    void registerMessages(bvIO::MessageRegistry& registry) override { registry.add<ConfigMessage>(kConfigMessage); }

    void createInterfaces(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>& interfaces,
                          bvIO::MessageRegistry& registry, bvIO::WriteContext& context) override
    {
        // m_interface owns the interface, and the container receives only its raw pointer.
        // writeMessages() later uses the same object.
        m_interface.reset(new bvIO::BaseWriteInterface(context, registry, interfaces));
        interfaces.addInterface(m_interface.get());
    }

    void writeMessages(bvCOR::TypedTypeContainer<bvIO::BaseWriteInterface>&) override
    {
        // This needs createInterfaces() to have run first, since m_interface is null before it.
        m_interface->registry.writeMessage(&m_message, *m_interface);
    }

private:
    ConfigMessage m_message;
    std::unique_ptr<bvIO::BaseWriteInterface> m_interface;
};

class ReaderImpl : public bvIO::Reader
{
public:
    void registerMessages(bvIO::MessageRegistry& registry) override
    {
        registry.add<ConfigMessage>(kConfigMessage);
        // The callback captures this, so the reader must outlive the read. A later message of the
        // same name replaces an earlier config.
        registry.sigObjectRead().connect([this](const std::string& name, const bvIO::ObjectPtr& object) {
            if (name != kConfigMessage)
                return;
            // as<>() gives null for an object of another type, which is then skipped.
            if (const boost::shared_ptr<ConfigMessage> message = object.as<ConfigMessage>())
                m_config = boost::make_shared<Config>(message->config());
        });
    }

    // No interfaces are needed: the config arrives only through the registry callback.
    void createInterfaces(bvIO::ReadState&) override {}

    const ConfigPtr& config() const { return m_config; }

private:
    ConfigPtr m_config;
};

}  // namespace

// Without an update nothing is copied and every field keeps its default. The total and downloaded
// sizes and passNewVersion are never taken from the reply.
Config::Config(const UpdateAPI& reply)
{
    if (!reply.hasUpdate())
        return;
    m_currentVersion = reply.currentVersion();
    m_newVersion = reply.newVersion();
    m_url = reply.url();
    m_hashFunction = reply.hashFunction();
    m_hashValue = reply.hashValue();
    m_priority = reply.priority();
    m_fileFormat = reply.fileFormat();
    m_fileSize = reply.fileSize();
    m_channel = reply.channel();
    m_reason = reply.reason();
}

void Config::setTotalSize(double bytes)
{
    // The value is rounded up, then saturated. E.g. 1023.2 becomes 1024, while NaN, -2 or 2^64 all
    // become the largest count. Unlike byteCountFromDouble(), a negative total saturates instead
    // of becoming 0.
    const double rounded = std::ceil(bytes);
    if (std::isnan(rounded) || rounded < 0 || rounded >= kCountLimit)
        m_totalSize = kLargestCount;
    else
        m_totalSize = static_cast<std::uint64_t>(rounded);
}

bool Config::isValid() const
{
    // URL, new version and hash value must all be nonempty; no other field is checked.
    return !m_url.empty() && !m_newVersion.empty() && !m_hashValue.empty();
}

bool Config::isDownloadComplete() const
{
    // A zero total never counts as complete. E.g. total 0 with 0 downloaded is incomplete, while
    // total 5000 with 5000 downloaded is complete.
    return isValid() && m_totalSize != 0 && m_totalSize == m_downloadedSize;
}

bool Config::operator==(const Config& other) const
{
    // Download progress is part of the comparison, so two records of one offer at different
    // progress are unequal.
    return m_url == other.m_url && m_currentVersion == other.m_currentVersion && m_newVersion == other.m_newVersion &&
           m_hashFunction == other.m_hashFunction && m_hashValue == other.m_hashValue &&
           m_priority == other.m_priority && m_fileFormat == other.m_fileFormat && m_channel == other.m_channel &&
           m_reason == other.m_reason && m_fileSize == other.m_fileSize && m_totalSize == other.m_totalSize &&
           m_downloadedSize == other.m_downloadedSize && m_passNewVersion == other.m_passNewVersion;
}

std::uint64_t byteCountFromDouble(double value)
{
    // NaN and 2^64 or more saturate, negatives clamp to 0, and the rest are truncated, e.g. 12.9
    // gives 12.
    if (std::isnan(value) || value >= kCountLimit)
        return kLargestCount;
    if (value < 0)
        return 0;
    return static_cast<std::uint64_t>(value);
}

bool serializeConfig(const Config& config, bvCOR::Buffer& out)
{
    // Clearing first means a failed write leaves an empty buffer.
    out.clear();
    std::ostringstream document;
    WriterImpl writer(config);
    if (!bvIO::write(document, writer))
        return false;
    const std::string text = document.str();
    // The whole text document is copied byte for byte into the buffer.
    out.assign(text.begin(), text.end());
    return true;
}

bool deserializeConfig(const char* begin, const char* end, ConfigPtr& config)
{
    // Resetting first means a read that finds no config message leaves the pointer null.
    config.reset();
    std::istringstream document(std::string(begin, end));
    ReaderImpl reader;
    const bool read = bvIO::read(document, reader);
    // The config is handed back even when the read fails, so one read before the failure still
    // comes out. Callers must check both the return value and the pointer.
    config = reader.config();
    return read;
}

}  // namespace bvUP
