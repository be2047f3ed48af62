/*
 * Collects what libcurl delivers for one transfer and turns it into headers, cookies and a body.
 * prepareHandle installs the two static writers with this object as their data; every chunk then
 * passes through deliver, which applies the body limit set by startBody, keeps any exception
 * instead of letting it leave the callback, and appends to the header or body buffer. finish
 * parses the buffered header text into the lower-cased header multimap and keeps the Set-Cookie
 * values of the last response block as cookies, unless that block is the proxy's CONNECT answer.
 * It then moves the body buffer into the body. setHeaders runs the same header parsing on given
 * text and leaves the cookies as they are.
 */
#include "components/net/http/bvNETHttpResponse.h"

#include <cstring>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

namespace bvNET {

namespace {

const char* const kLineSeparators = "\r\n";
const char* const kContinuationStarters = " \t";
const char kHeaderSeparator = ':';
const char* const kCookieSeparator = ";";
const char* const kHttpsScheme = "https://";

std::string lowerCase(const std::string& text)
{
    return boost::algorithm::to_lower_copy(text, std::locale::classic());
}

std::string trimmed(const std::string& text)
{
    return boost::algorithm::trim_copy(text, std::locale::classic());
}

bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    return boost::algorithm::istarts_with(text, prefix, std::locale::classic());
}

// The header is split at every ';', with empty pieces dropped, and each piece is trimmed. For
// "sid=a=b; Path=/x; HttpOnly" this gives name "sid", value "a=b", path "/x" and HttpOnly set.
// Attributes match by case-insensitive prefix, and unknown ones are ignored. Returns false and
// stores nothing when the first piece has no '='.
bool parseCookie(const std::string& header, std::multimap<std::string, Cookie>& cookies)
{
    std::vector<std::string> parts;
    boost::algorithm::split(parts, header, boost::algorithm::is_any_of(kCookieSeparator),
                            boost::algorithm::token_compress_on);
    for (std::string& part : parts)
        part = trimmed(part);
    // The first '=' ends the name, so the value keeps any later ones.
    const std::string::size_type equals = parts.front().find('=');
    if (equals == std::string::npos)
        return false;
    Cookie cookie(parts.front().substr(0, equals), parts.front().substr(equals + 1));
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& attribute = parts[i];
        if (startsWithNoCase(attribute, "domain="))
            cookie.setDomain(attribute.substr(7));
        else if (startsWithNoCase(attribute, "path="))
            cookie.setPath(attribute.substr(5));
        else if (startsWithNoCase(attribute, "HttpOnly"))
            cookie.setHttpOnly(true);
        else if (startsWithNoCase(attribute, "Secure"))
            cookie.setSecure(true);
    }
    // The multimap keeps every cookie of the same name, in insertion order.
    cookies.insert(std::make_pair(cookie.name(), cookie));
    return true;
}

}  // namespace

std::vector<std::string> HttpResponse::headerValues(const std::string& name) const
{
    std::vector<std::string> values;
    // Names are stored lower-cased, so the lookup key is lower-cased too: "Content-Type" finds
    // "content-type".
    const auto range = m_headers.equal_range(lowerCase(name));
    for (auto it = range.first; it != range.second; ++it)
        values.push_back(it->second);
    return values;
}

std::vector<std::string> HttpResponse::headerNames() const
{
    std::vector<std::string> names;
    for (const auto& header : m_headers)
        names.push_back(header.first);
    return names;
}

std::vector<Cookie> HttpResponse::cookies(const std::string& name) const
{
    std::vector<Cookie> found;
    // Unlike header names, cookie names are compared with their exact case.
    const auto range = m_cookies.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        found.push_back(it->second);
    return found;
}

std::vector<Cookie> HttpResponse::allCookies() const
{
    std::vector<Cookie> all;
    for (const auto& cookie : m_cookies)
        all.push_back(cookie.second);
    return all;
}

bool HttpResponse::isProxyAuthenticationRequired() const
{
    const bool throughTunnel = m_proxy && startsWithNoCase(m_url, kHttpsScheme);
    return (throughTunnel ? m_connectStatus : m_httpStatus) == 407;
}

void HttpResponse::setHeaders(const std::string& text)
{
    m_headers.clear();
    parseHeaders(text);
}

bool HttpResponse::prepareHandle(CURL* handle)
{
    // `this` becomes the void* that bodyWriter and headerWriter cast back, so this object must
    // outlive the transfer. The handle is kept only when all four options succeed.
    if (curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpResponse::bodyWriter) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &HttpResponse::headerWriter) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, this) != CURLE_OK)
        return false;
    m_handle = handle;
    return true;
}

void HttpResponse::finish()
{
    processHeaders();
    processBody();
}

void HttpResponse::processHeaders()
{
    // For a transfer that followed redirects or went through a CONNECT tunnel, the buffer holds
    // several response blocks; all their headers are added.
    const std::vector<std::string> setCookies = parseHeaders(m_headerBuffer);
    clearHeaderBuffer();
    // Cookies belong to the server's final answer, never to a redirect before it
    // or to the proxy's answer to CONNECT.
    m_cookies.clear();
    // A proxy answer leaves the cookie map empty.
    if (lastBlockIsProxyAnswer())
        return;
    for (const std::string& value : setCookies)
        parseCookie(value, m_cookies);
}

void HttpResponse::processBody()
{
    // Swapping hands over the buffered bytes without copying them; the old body lands in the
    // buffer and is then cleared.
    m_body.swap(m_bodyBuffer);
    clearBodyBuffer();
}

void HttpResponse::writeHeaderData(const char* data, size_t count)
{
    m_headerBuffer.append(data, count);
}

void HttpResponse::writeBodyData(const char* data, size_t count)
{
    m_bodyBuffer.append(data, count);
}

size_t HttpResponse::bodyWriter(char* data, size_t size, size_t count, void* response)
{
    // libcurl passes size * count bytes; any other return value ends the transfer.
    return static_cast<HttpResponse*>(response)->deliver(true, data, size * count);
}

size_t HttpResponse::headerWriter(char* data, size_t size, size_t count, void* response)
{
    return static_cast<HttpResponse*>(response)->deliver(false, data, size * count);
}

void HttpResponse::startBody(std::uint64_t limit)
{
    // The default limit in the member initialiser is UINT64_MAX, so there is no practical limit
    // until this is called.
    m_maxBodySize = limit;
    m_bodyBytes = 0;
    m_bodyRefused = false;
}

size_t HttpResponse::deliver(bool body, const char* data, size_t count)
{
    // Once a chunk was refused or an exception kept, every later chunk also gets 0.
    if (m_pendingException || m_bodyRefused)
        return 0;
    if (body) {
        // The count includes the chunk before the check. With a limit of 100, chunks of 60 and 50
        // give 110, so the second is refused and only the first 60 bytes stay buffered.
        m_bodyBytes += count;
        if (m_bodyBytes > m_maxBodySize) {
            m_bodyRefused = true;
            return 0;  // less than delivered: libcurl ends the transfer
        }
    }
    try {
        if (body)
            writeBodyData(data, count);
        else
            writeHeaderData(data, count);
        return count;
    } catch (...) {
        m_pendingException = std::current_exception();
        return 0;  // less than delivered: libcurl ends the transfer
    }
}

void HttpResponse::rethrowPendingException()
{
    if (m_pendingException) {
        // The pointer is cleared before rethrowing, so a second call does nothing.
        std::exception_ptr pending = m_pendingException;
        m_pendingException = nullptr;
        std::rethrow_exception(pending);
    }
}

std::vector<std::string> HttpResponse::parseHeaders(const std::string& text)
{
    std::vector<std::string> pieces;
    // Splitting at each '\r' and '\n' separately turns "\r\n" into an empty piece. Empty pieces
    // have no colon and are skipped below.
    boost::algorithm::split(pieces, text, boost::algorithm::is_any_of(kLineSeparators));
    std::vector<std::string> blockCookies;
    std::string currentName;
    auto last = m_headers.end();
    for (const std::string& piece : pieces) {
        // A piece starting with a space or tab, after a header was read, continues that header. It
        // is appended to the last value with one space.
        if (!currentName.empty() && !piece.empty() && std::strchr(kContinuationStarters, piece[0]) &&
            last != m_headers.end()) {
            last->second += " " + trimmed(piece);
            // Keeps the returned Set-Cookie copy equal to the extended stored value.
            if (last->first == "set-cookie" && !blockCookies.empty())
                blockCookies.back() = last->second;
            continue;
        }
        // Example: "HTTP/1.1 302\r\nSet-Cookie: a=1\r\n\r\nHTTP/1.1 200\r\nSet-Cookie: b=2"
        // returns only "b=2", while m_headers keeps both set-cookie values.
        if (boost::algorithm::starts_with(piece, "HTTP/"))
            blockCookies.clear();  // a new response begins
        // Split at the first colon only: values such as URLs keep theirs.
        const std::string::size_type colon = piece.find(kHeaderSeparator);
        if (colon == std::string::npos)
            continue;
        // The name is lower-cased and the value trimmed, so "Set-Cookie:  x=1 " is stored as
        // "set-cookie" with "x=1".
        currentName = lowerCase(piece.substr(0, colon));
        last = m_headers.insert(std::make_pair(currentName, trimmed(piece.substr(colon + 1))));
        if (currentName == "set-cookie")
            blockCookies.push_back(last->second);
    }
    return blockCookies;
}

bool HttpResponse::lastBlockIsProxyAnswer() const
{
    // Only an https URL through a proxy has a CONNECT exchange whose answer could be the last
    // block.
    if (!m_proxy || !startsWithNoCase(m_url, kHttpsScheme))
        return false;
    // Examples: CONNECT 407 gives true; CONNECT 200 with HTTP 0, meaning no server answer arrived,
    // gives true; CONNECT 200 with HTTP 200 gives false.
    const bool tunnelEstablished = m_connectStatus >= 200 && m_connectStatus < 300;
    return !tunnelEstablished || m_httpStatus == 0;
}

}  // namespace bvNET
