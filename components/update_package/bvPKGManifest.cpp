/*
 * Reads and writes the package manifest in its one accepted text form. parse checks the size cap
 * and the header, then splits each newline-terminated record at its last two '|' characters and
 * checks the size and digest. Each file then goes through add, which enforces plain, unique names
 * using the m_names set. The result is handed back only when every line passed, and text writes
 * the same form, so text() of a parsed manifest reproduces its input bytes.
 */
#include "components/update_package/bvPKGManifest.h"

#include <algorithm>

#include "components/update_package/bvPKGNames.h"

namespace bvPKG {

namespace {

bool parseSize(const std::string& text, std::uint64_t& size)
{
    // Rejects empty text, more than 20 digits (UINT64_MAX has 20) and leading zeros, so "0" is the
    // only way to write zero and "007" fails.
    if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0')) return false;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // The overflow is checked before multiplying, so "18446744073709551616" fails while
        // "18446744073709551615" passes.
        if (value > (UINT64_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    size = value;
    return true;
}

bool isDigest(const std::string& text)
{
    // Only lower-case hex passes; an upper-case digest is refused, not normalised.
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool isListableName(const std::string& name)
{
    // A '|' would split the record, so it is refused on top of the plain-name rule.
    return name.find('|') == std::string::npos && isPlainRelativeName(name);
}

}  // namespace

bool PackageManifest::parse(const std::string& text, PackageManifest& manifest, std::string& reason)
{
    const std::string header(kHeader);
    // The cap is checked before any scanning, so oversized input costs nothing further.
    if (text.size() > kMaxBytes) {
        reason = "the manifest is larger than " + std::to_string(kMaxBytes) + " bytes";
        return false;
    }
    // For text shorter than the header, compare sees only the bytes present and reports a
    // difference, so it fails here too.
    if (text.compare(0, header.size(), header) != 0) {
        reason = "the manifest does not start with \"# sha256\"";
        return false;
    }
    PackageManifest read;
    std::size_t line = 1;
    for (std::string::size_type at = header.size(); at < text.size();) {
        ++line;
        const std::string where = " at line " + std::to_string(line);
        const std::string::size_type end = text.find('\n', at);
        // A last record without its "\n" is refused, which keeps every line terminated.
        if (end == std::string::npos) {
            reason = "unfinished line" + where;
            return false;
        }
        const std::string record = text.substr(at, end - at);
        at = end + 1;
        // Splitting from the right leaves everything before the second-to-last '|' as the name.
        // add then refuses names containing '|', so "a|b|1|<digest>" fails as a bad name. second
        // == 0 is tested because searching from second - 1 would wrap around.
        const std::string::size_type second = record.rfind('|');
        const std::string::size_type first = second == std::string::npos || second == 0
                                                 ? std::string::npos
                                                 : record.rfind('|', second - 1);
        File file;
        if (first == std::string::npos) {
            reason = "not a record of three fields" + where;
            return false;
        }
        // An empty name, as in "|1|<digest>", gets this far and is refused by add.
        file.name = record.substr(0, first);
        file.sha256 = record.substr(second + 1);
        if (!parseSize(record.substr(first + 1, second - first - 1), file.size) || !isDigest(file.sha256)) {
            reason = "bad size or digest" + where;
            return false;
        }
        // The count is checked before adding, so a 10001st record fails even when it is valid.
        if (read.m_files.size() == kMaxFiles) {
            reason = "more than " + std::to_string(kMaxFiles) + " files";
            return false;
        }
        if (!read.add(file)) {
            reason = "bad or repeated name" + where;
            return false;
        }
    }
    // manifest is replaced only after the whole text passed; on failure it keeps its earlier
    // content.
    manifest = std::move(read);
    return true;
}

std::string PackageManifest::text() const
{
    std::string text(kHeader);
    for (const File& file : m_files)
        text += file.name + "|" + std::to_string(file.size) + "|" + file.sha256 + "\n";
    return text;
}

bool PackageManifest::add(const File& file)
{
    // Validity is tested before insert, so a refused file never enters m_names. The size is not
    // checked here.
    if (!isListableName(file.name) || !isDigest(file.sha256) || !m_names.insert(file.name).second) return false;
    m_files.push_back(file);
    return true;
}

const PackageManifest::File* PackageManifest::find(const std::string& name) const
{
    // A linear scan of m_files; m_names only answers whether a name is present.
    const auto found =
        std::find_if(m_files.begin(), m_files.end(), [&](const File& file) { return file.name == name; });
    return found == m_files.end() ? nullptr : &*found;
}

}  // namespace bvPKG
