#include "updater/metafiles/bvUPVPNManifest.h"

#include <map>

#include <boost/make_shared.hpp>

#include "updater/bvUPVPNLogging.h"
#include "updater/metafiles/bvUPVPNMetafileParser.h"

namespace bvUP {
namespace VPN {

class Manifest::Impl
{
public:
    typedef MetafileParser::ParseResult ParseResult;

    ParseResult operator()(unsigned long lineNumber, const std::string&)
    {
        m_lineNumber = lineNumber;
        return MetafileParser::ParseContinue;
    }

    ParseResult operator()(const std::string& comment)
    {
        // Comments on later lines are ignored. Without a line-1 comment the algorithm stays SHA1.
        if (m_lineNumber == 1)
            m_hashFunction = stringToHashFunction(comment);
        return MetafileParser::ParseContinue;
    }

    ParseResult operator()(const std::vector<std::string>& fields)
    {
        FileEntry entry;
        // A bad record is reported with ParseFailed and skipped, and m_badRecord stays set for
        // later loads of this handle too.
        if (fields.size() != 3 || !parseSize(fields[1], entry.size)) {
            BV_LOG_ERROR(getLogger(), "Invalid manifest record at line " << m_lineNumber << " of " << m_path << ".");
            m_badRecord = true;
            return static_cast<ParseResult>(MetafileParser::ParseFailed | MetafileParser::ParseSkipLine);
        }
        entry.name = fields[0];
        entry.digest = fields[2];
        m_entries.push_back(entry);
        // A repeated name keeps both records in the list, but lookup sees only the last one.
        m_byName[entry.name] = entry;
        return MetafileParser::ParseContinue;
    }

    void operator()(ParseResult result)
    {
        // A bad record is never outweighed by good lines after it: a manifest
        // that lost a line cannot vouch for the package.
        m_valid = (result & MetafileParser::ParseFailed) == 0 && !m_badRecord;
    }

    bool load()
    {
        MetafileParser parser(m_path);
        parser.connectLine(boost::ref(*this));
        parser.connectComment(boost::ref(*this));
        parser.connectRecord(boost::ref(*this));
        parser.connectEnd(boost::ref(*this));
        parser.parse();
        return m_valid;
    }

    bool m_valid = false;
    std::string m_path;
    std::uint64_t m_lineNumber = 0;
    HashFunction m_hashFunction = SHA1;
    std::vector<FileEntry> m_entries;
    std::map<std::string, FileEntry> m_byName;
    bool m_badRecord = false;
};

Manifest::Manifest() : m_impl(boost::make_shared<Impl>())
{
}

Manifest::Manifest(const std::string& path) : Manifest()
{
    m_impl->m_path = path;
}

bool Manifest::load() { return m_impl->load(); }
bool Manifest::isValid() const { return m_impl->m_valid; }
void Manifest::setPath(const std::string& path) { m_impl->m_path = path; }
const std::string& Manifest::path() const { return m_impl->m_path; }
HashFunction Manifest::hashFunction() const { return m_impl->m_hashFunction; }
const std::vector<Manifest::FileEntry>& Manifest::entries() const { return m_impl->m_entries; }

const Manifest::FileEntry& Manifest::entry(const std::string& name) const
{
    // A missing name returns this shared entry with an empty name and digest and size 0.
    static const FileEntry empty;
    const auto found = m_impl->m_byName.find(name);
    return found == m_impl->m_byName.end() ? empty : found->second;
}

bool Manifest::parseSize(const std::string& text, std::uint64_t& size)
{
    std::string::size_type at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    // Rejects empty text and a lone sign such as "+".
    if (at == text.size())
        return false;
    std::uint64_t value = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9')
            return false;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Rejects a digit that would pass 2^64 - 1. For example, after 1844674407370955161 the
        // digit 5 gives exactly 18446744073709551615, while 6 is refused.
        if (value > (UINT64_MAX - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    // Unsigned negation wraps, so "-5" yields 2^64 - 5.
    size = negative ? 0 - value : value;
    return true;
}

}  // namespace VPN
}  // namespace bvUP
