/*
 * Keeps a map from wireless network names to integer values, stored in a text file with one
 * "name,value" line per entry. On save, the name's '%', ',' and control bytes are percent-encoded
 * so each line splits at its last comma; load reads every line back through parseLine and
 * decodeName. create makes the folder and an empty file. ssidForLog escapes only control bytes,
 * for log output.
 */
#include "ui/notify/bvUIKnownSSIDs.h"

#include <cstdlib>
#include <fstream>

#include <boost/filesystem/operations.hpp>

namespace bvUI {

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

bool isControlByte(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

void appendEncoded(std::string& out, unsigned char c)
{
    out += '%';
    // High nibble first, then low: byte 0x0A becomes "%0A".
    out += kHexDigits[c >> 4];
    out += kHexDigits[c & 0x0F];
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

KnownSSIDs::KnownSSIDs(const boost::filesystem::path& file) : m_file(file)
{
}

bool KnownSSIDs::load()
{
    std::ifstream in(m_file.string(), std::ios::binary);
    if (!in)
        return false;
    // Cleared only after the file opened, so a failed load keeps the entries already held.
    m_entries.clear();
    std::string line;
    while (std::getline(in, line)) {
        const auto entry = parseLine(line);
        // When a name appears twice, the later line's value replaces the earlier one.
        m_entries[entry.first] = entry.second;
    }
    return true;
}

void KnownSSIDs::save() const
{
    std::ofstream out(m_file.string(), std::ios::binary | std::ios::trunc);
    for (const auto& entry : m_entries)
        out << encodeName(entry.first) << ',' << entry.second << '\n';
}

void KnownSSIDs::create() const
{
    boost::system::error_code error;
    // The error_code overload keeps a failure from throwing; the file open below then simply fails
    // without notice.
    boost::filesystem::create_directories(m_file.parent_path(), error);
    std::ofstream(m_file.string(), std::ios::binary | std::ios::trunc);
}

std::pair<std::string, std::int32_t> KnownSSIDs::parseLine(const std::string& line)
{
    const std::string::size_type comma = line.rfind(',');
    // A line with no comma becomes a name only, and its value is whatever atoi reads from the
    // start of it, 0 for non-numeric text.
    if (comma == std::string::npos)
        return {decodeName(line), static_cast<std::int32_t>(std::atoi(line.c_str()))};
    return {decodeName(line.substr(0, comma)), static_cast<std::int32_t>(std::atoi(line.c_str() + comma + 1))};
}

std::string KnownSSIDs::encodeName(const std::string& name)
{
    std::string out;
    for (unsigned char c : name) {
        if (c == '%' || c == ',' || isControlByte(c))
            appendEncoded(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

// A "%" not followed by two hexadecimal digits stays as it is.
std::string KnownSSIDs::decodeName(const std::string& text)
{
    std::string out;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        // The check i + 2 < size makes sure both hex digits exist; "%2C" decodes to ',' and the
        // index skips past both digits.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Unlike encodeName, '%' and ',' are left as they are, so decodeName does not reliably reverse
// this output.
std::string ssidForLog(const std::string& name)
{
    std::string out;
    for (unsigned char c : name) {
        if (isControlByte(c))
            appendEncoded(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

}  // namespace bvUI
