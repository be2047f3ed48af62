#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <boost/filesystem/path.hpp>

namespace bvUI {

// When each Wi-Fi network was last dealt with, kept in a text file of one line per
// network: the name, ",", the time stamp in seconds since 1970 in decimal, "\n".
// Names are written with "%", ",", CR, LF and every other control byte
// percent-encoded, so that no name can end its line early or forge another; a
// line is split at its last comma, so files of comma-free names written without
// the encoding read the same.
class KnownSSIDs
{
public:
    using Entries = std::map<std::string, std::int32_t>;

    explicit KnownSSIDs(const boost::filesystem::path& file);

    // Reads the file, replacing what is held; false when it cannot be opened.
    bool load();
    // Rewrites the whole file; failures are ignored (what is held stays).
    void save() const;
    // Creates the file empty, and its folder when missing.
    void create() const;

    const Entries& entries() const { return m_entries; }
    void set(const std::string& name, std::int32_t stamp) { m_entries[name] = stamp; }

    // One line of the file, without its line feed, as a name and a stamp.
    static std::pair<std::string, std::int32_t> parseLine(const std::string& line);
    static std::string encodeName(const std::string& name);
    static std::string decodeName(const std::string& text);

private:
    boost::filesystem::path m_file;
    Entries m_entries;
};

// The name with its control bytes percent-encoded, for a log line.
std::string ssidForLog(const std::string& name);

}  // namespace bvUI
