/*
 * Builds the update-check form post and turns the reply's "data" object into an update offer, held
 * in a shared Impl. buildHttpRequest fills its parameters from the version, device id and channel
 * given at construction, plus the default app info. parseJSONBodyData then passes each member of
 * "data", in order, to Impl::readMember, which picks the field to set from the lower-cased key. A
 * missing or mistyped optional key keeps or restores a default and logs a warning. A null url,
 * version or digest, or a malformed file size, stops the parse with an invalid-response status,
 * and hasUpdate needs success plus url, new version and digest.
 */
#include "components/update_framework/bvUPUpdateAPI.h"

#include <limits>

#include <boost/make_shared.hpp>

#include "components/api/bvAPIJson.h"
#include "components/core/bvAIAppInfo.h"
#include "components/update_framework/bvUPLogging.h"

namespace bvUP {

namespace {

// Sent as current_version when the caller gives none.
const char kDefaultVersion[] = "0.0.0";

// A JSON number's literal as an unsigned 64-bit count: an optional sign, then
// decimal digits only, within 64 bits. "-" negates modulo 2^64, as converting
// the literal to an unsigned count does.
bool parseByteCount(const std::string& text, std::uint64_t& value)
{
    const bool negative = !text.empty() && text[0] == '-';
    const size_t digitsAt = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    // Fractions and exponents such as "1.5" or "1e3" fail here, as do "", "+" and "-" alone.
    if (text.size() == digitsAt || text.find_first_not_of("0123456789", digitsAt) != std::string::npos)
        return false;
    std::uint64_t parsed = 0;
    for (size_t i = digitsAt; i < text.size(); ++i) {
        const std::uint64_t digit = static_cast<std::uint64_t>(text[i] - '0');
        // The overflow is checked before multiplying. With parsed at 1844674407370955161, digit 6
        // gives a limit of 1844674407370955160 and is refused, while digit 5 gives a limit of
        // 1844674407370955161 and passes, yielding 18446744073709551615.
        if (parsed > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return false;
        parsed = parsed * 10 + digit;
    }
    // For example, "-1" yields 18446744073709551615.
    value = negative ? std::uint64_t(0) - parsed : parsed;
    return true;
}

}  // namespace

class UpdateAPI::Impl
{
public:
    // The empty version is replaced here, so currentVersion() also reports "0.0.0" and not "".
    Impl(const std::string& currentVersion, const std::string& deviceId, const std::string& channel)
        : deviceId(deviceId), currentVersion(currentVersion.empty() ? kDefaultVersion : currentVersion),
          channel(channel)
    {
    }

    // Reads one member of "data"; false stops the parse with an invalid response.
    bool readMember(const std::string& key, yajl_val value);
    bool readFileSize(const std::string& key, yajl_val value);

    std::string url;
    std::string deviceId;
    std::string currentVersion;
    std::string newVersion;
    // These defaults stand when the reply leaves a key out, and readEnumeration writes the same
    // defaults for null or non-text values.
    HashFunction hashFunction = SHA1;
    std::string hashValue;
    Priority priority = Normal;
    FileFormat fileFormat = ISO;
    // This is 0 when the reply omits file_size, and it is reset to 0 at the start of every read of
    // that key.
    std::uint64_t fileSize = 0;
    // Starts as the channel that was sent; a text "channel" in the reply replaces it.
    std::string channel;
    Reason reason = NoReason;
};

namespace {

// Only logs; the caller sets the value that stands in.
void warnNull(const std::string& key, const char* assumed)
{
    BV_LOG_WARN(getLogger(), "Object key " << key << " should not be NULL but is. Assuming '" << assumed << "'.");
}

void warnNotText(const std::string& key)
{
    BV_LOG_WARN(getLogger(), "Object key " << key << " is not a string but should be. Ignoring it.");
}

// The url, version and digest keys cannot be null: without them no offer can be read.
bool refuseNull(const std::string& key)
{
    BV_LOG_ERROR(getLogger(), "The value of object key " << key
                                                         << " is not allowed to be NULL. Cannot continue parsing.");
    // Returning false makes parseJSONBodyData stop and report an invalid response.
    return false;
}

// An enumeration given as text; null or another type gives its default.
template <typename T>
bool readEnumeration(const std::string& key, yajl_val value, T& member, T fallback, T (*fromText)(std::string),
                     const char* fallbackText)
{
    // Text goes through the reader, so an unknown text such as "urgent" also yields the default,
    // but without any warning.
    if (YAJL_IS_STRING(value)) {
        member = fromText(YAJL_GET_STRING(value));
        return true;
    }
    if (YAJL_IS_NULL(value))
        warnNull(key, fallbackText);
    else
        warnNotText(key);
    // Both null and other types fall back, so these keys never fail the parse.
    member = fallback;
    return true;
}

}  // namespace

bool UpdateAPI::Impl::readFileSize(const std::string& key, yajl_val value)
{
    // Cleared first, so every early return leaves 0 and not an earlier value, including the
    // refusal below.
    fileSize = 0;
    if (YAJL_IS_NULL(value)) {
        BV_LOG_WARN(getLogger(), "Object key " << key << " should not be NULL but is. Assuming 0.");
        return true;
    }
    if (!YAJL_IS_NUMBER(value)) {
        BV_LOG_WARN(getLogger(), "Object key " << key << " is not a number but should be. Assuming 0.");
        return true;
    }
    const char* literal = YAJL_GET_NUMBER(value);
    std::uint64_t parsed = 0;
    // YAJL_GET_NUMBER gives the number's literal text, which parseByteCount checks digit by digit;
    // a missing literal is refused as well.
    if (!literal || !parseByteCount(literal, parsed)) {
        // A size that is no whole byte count makes the whole offer doubtful.
        BV_LOG_WARN(getLogger(), "Object key " << key << " is not a whole number of bytes ("
                                               << (literal ? literal : "") << "). Refusing the reply.");
        return false;
    }
    fileSize = parsed;
    return true;
}

bool UpdateAPI::Impl::readMember(const std::string& key, yajl_val value)
{
    // Keys match whatever their case, so "URL" and "Url" both set url; the original key is kept
    // for log lines.
    const std::string name = lowerCase(key);
    const bool isNull = YAJL_IS_NULL(value);
    const bool isText = YAJL_IS_STRING(value);
    // text stays empty for values that are not strings, and only the isText branches read it.
    const std::string text = isText ? YAJL_GET_STRING(value) : std::string();

    // Null stops the parse for these four keys, but a number or other non-text value only warns
    // and leaves the field as it was.
    if (name == "url" || name == "new_version" || name == "hash_function" || name == "hash_value") {
        if (isNull)
            return refuseNull(key);
        if (!isText) {
            warnNotText(key);
            return true;
        }
        // hash_function accepts any text as SHA1, because stringToHashFunction ignores its
        // argument.
        if (name == "url")
            url = text;
        else if (name == "new_version")
            newVersion = text;
        else if (name == "hash_function")
            hashFunction = stringToHashFunction(text);
        else
            hashValue = text;
        return true;
    }
    if (name == "priority")
        return readEnumeration(key, value, priority, Normal, &stringToPriority, priorityToString(Normal));
    if (name == "file_format")
        return readEnumeration(key, value, fileFormat, ISO, &stringToFileFormat, fileFormatToString(ISO));
    if (name == "reason")
        return readEnumeration(key, value, reason, NoReason, &stringToReason, reasonToString(NoReason));
    if (name == "channel") {
        // Anything but text leaves the channel that was sent.
        if (isText)
            channel = text;
        else
            warnNotText(key);
        return true;
    }
    // A malformed size is the only way a non-null value can fail the parse.
    if (name == "file_size")
        return readFileSize(key, value);
    // An unknown key is logged and skipped, so keys added by the service do not break the parse.
    BV_LOG_WARN(getLogger(), "Unknown data key " << key << ". Continuing.");
    return true;
}

// Delegates with an empty device id and channel, which buildHttpRequest then leaves out of the
// post.
UpdateAPI::UpdateAPI(const std::string& currentVersion) : UpdateAPI(currentVersion, "", "")
{
}

UpdateAPI::UpdateAPI(const std::string& currentVersion, const std::string& deviceId)
    : UpdateAPI(currentVersion, deviceId, "")
{
}

UpdateAPI::UpdateAPI(const std::string& currentVersion, const std::string& deviceId, const std::string& channel)
    : m_impl(boost::make_shared<Impl>(currentVersion, deviceId, channel))
{
}

bvAPI::EndpointPtr UpdateAPI::endpoint()
{
    return bvAPI::apiEndpoint(2)->append("update");
}

std::string UpdateAPI::endpointURL()
{
    return endpoint()->toString();
}

bvNET::HttpRequestPtr UpdateAPI::buildHttpRequest()
{
    // The form post carries Accept "application/json" and "Host" naming the
    // default API host; the check needs no sign-in, so no session cookie.
    bvNET::HttpRequestPtr request = createFormPost();
    request->setAccept("application/json");
    BV_LOG_TRACE(getLogger(), "POST HTTP/1.1 " << endpointURL());
    BV_LOG_TRACE(getLogger(), "Accept: application/json");

    // The product code and platform come from the default app info at build time, not from the
    // constructor.
    const bvAI::AppInfo info = bvAI::AppInfo::Default();
    const auto add = [&request](const char* name, const std::string& value) {
        request->setParameter(name, value);
        BV_LOG_TRACE(getLogger(), name << "=" << value);
    };
    add("product", info.code());
    add("current_version", m_impl->currentVersion);
    if (!m_impl->deviceId.empty())
        add("device_id", m_impl->deviceId);
    if (!m_impl->channel.empty())
        add("channel", m_impl->channel);
    // An empty platform is left out, just like an empty device id or channel.
    const std::string platform = info.platformString();
    if (!platform.empty())
        add("platform", platform);
    return request;
}

bvAPI::StatusCode UpdateAPI::parseJSONBodyData(JSONValue tree)
{
    const yajl_val data = bvAPI::jsonFilledObject(tree.get(), "data");
    if (!data) {
        BV_LOG_ERROR(getLogger(), "Invalid response. Data object could not be found or is empty.");
        return bvAPI::kStatusInvalidResponse;
    }
    const auto* members = YAJL_GET_OBJECT(data);
    // Members are applied in reply order, so a repeated key's last value wins. A refusal midway
    // returns with the earlier fields already set.
    for (size_t i = 0; i < members->len; ++i) {
        // A null key is read as "", which matches no key and is only warned about.
        if (!m_impl->readMember(members->keys[i] ? members->keys[i] : "", members->values[i]))
            return bvAPI::kStatusInvalidResponse;
    }
    return bvAPI::kStatusSuccess;
}

bool UpdateAPI::hasUpdate() const
{
    // For example, a successful reply with url and new_version but no hash_value gives false. The
    // file size is not required.
    return status() == bvAPI::kStatusSuccess && !m_impl->url.empty() && !m_impl->newVersion.empty() &&
           !m_impl->hashValue.empty();
}

const std::string& UpdateAPI::currentVersion() const { return m_impl->currentVersion; }
const std::string& UpdateAPI::deviceId() const { return m_impl->deviceId; }
const std::string& UpdateAPI::url() const { return m_impl->url; }
const std::string& UpdateAPI::newVersion() const { return m_impl->newVersion; }
HashFunction UpdateAPI::hashFunction() const { return m_impl->hashFunction; }
const std::string& UpdateAPI::hashValue() const { return m_impl->hashValue; }
Priority UpdateAPI::priority() const { return m_impl->priority; }
FileFormat UpdateAPI::fileFormat() const { return m_impl->fileFormat; }
std::uint64_t UpdateAPI::fileSize() const { return m_impl->fileSize; }
const std::string& UpdateAPI::channel() const { return m_impl->channel; }
Reason UpdateAPI::reason() const { return m_impl->reason; }

}  // namespace bvUP
