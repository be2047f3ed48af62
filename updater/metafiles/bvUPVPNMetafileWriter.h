#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

namespace bvUP {
namespace VPN {

// Builds a metafile line by line in memory and writes it, gzip-compressed
// (no name, modification time 0), on save(). A record is streamed field by
// field and closed with endRecord().
class MetafileWriter
{
public:
    explicit MetafileWriter(const std::string& path);

    MetafileWriter& operator<<(const std::string& field);
    // Closes the pending record (fields joined with "|"); with none pending, adds
    // an empty line.
    MetafileWriter& endRecord();
    // Closes the pending record, then adds `text` as a line of its own.
    void addLine(const std::string& text);
    void addComment(const std::string& text);

    // Rewrites the whole file. A field holding "|", "#", CR or LF, or a line or
    // comment holding CR or LF, would change what the file says: save() then
    // logs it, leaves the file untouched and returns false.
    bool save();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace VPN
}  // namespace bvUP
