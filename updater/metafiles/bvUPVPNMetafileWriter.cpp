/*
 * Builds a metafile in memory as a list of finished lines: records made of "|"-joined fields, free
 * lines, and comments. It writes them only when save() is called, through a gzip stream into a
 * truncated file. A value that would change how the file reads back is recorded, not rejected at
 * once. The first such value makes save() log it and fail before any folder or file is touched.
 */
#include "updater/metafiles/bvUPVPNMetafileWriter.h"

#include <fstream>

#include <boost/algorithm/string/join.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>
#include <boost/make_shared.hpp>

#include "components/filesystem/bvFSOperations.h"
#include "updater/bvUPVPNLogging.h"

namespace bvUP {
namespace VPN {

namespace {

const std::streamsize kBufferSize = 4096;

// A CR or LF would split the text into two lines when the file is read back.
bool breaksLine(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

// Fields also may not hold "|" or "#", which the parser treats as a field separator and a comment
// start.
bool breaksRecord(const std::string& text)
{
    return text.find_first_of("|#\r\n") != std::string::npos;
}

}  // namespace

class MetafileWriter::Impl
{
public:
    explicit Impl(const std::string& path) : m_path(path) {}

    // With no fields pending, the join gives "", so an empty line is added.
    void closeRecord()
    {
        m_lines.push_back(boost::algorithm::join(m_fields, "|"));
        m_fields.clear();
    }

    // Only the first offending text is kept, for the log; later ones are noted nowhere.
    void refuse(const std::string& text)
    {
        if (m_refused.empty())
            m_refused = text;
    }

    bool save();

    std::string m_path;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_fields;
    std::string m_refused;  // the first text the format cannot carry
};

bool MetafileWriter::Impl::save()
{
    const bvFS::Path path(m_path);
    // The refusal comes before folders are created or the file is opened, so the existing file
    // stays as it was.
    if (!m_refused.empty()) {
        BV_LOG_ERROR(getLogger(), "Refusing to write metafile " << path << ": a value holds a separator or line break: "
                                                               << bvFS::Path(m_refused));
        return false;
    }
    const bvFS::Path parent = path.parent_path();
    boost::system::error_code error;
    // An empty parent means a bare file name in the working folder, and `error` stays clear.
    if (!parent.empty())
        boost::filesystem::create_directories(parent, error);
    if (error) {
        BV_LOG_ERROR(getLogger(), "Error trying to create " << parent << ": " << error.message());
        return false;
    }
    std::ofstream file(m_path, std::ios::out | std::ios::binary | std::ios::trunc);
    boost::iostreams::filtering_ostream out;
    out.push(boost::iostreams::gzip_compressor(boost::iostreams::gzip_params(), kBufferSize), kBufferSize);
    out.push(file, kBufferSize);
    if (!file || !out) {
        BV_LOG_ERROR(getLogger(), "Error writing metafile: " << path);
        return false;
    }
    std::size_t number = 0;
    for (const std::string& line : m_lines) {
        ++number;
        out << line << '\n';
        // Flushing after each line lets a stream failure be tied to the line being written.
        out.flush();
        if (!out || !file) {
            BV_LOG_ERROR(getLogger(), "Error writing metafile [" << path << "] at line " << number << ": " << line);
            return false;
        }
    }
    out.reset();  // writes the gzip trailer
    // Confirms the gzip trailer reached the file.
    if (!file.flush()) {
        BV_LOG_ERROR(getLogger(), "Error writing metafile: " << path);
        return false;
    }
    return true;
}

MetafileWriter::MetafileWriter(const std::string& path) : m_impl(boost::make_shared<Impl>(path))
{
}

// The field is stored even when refused; the refusal only takes effect in save().
MetafileWriter& MetafileWriter::operator<<(const std::string& field)
{
    if (breaksRecord(field))
        m_impl->refuse(field);
    m_impl->m_fields.push_back(field);
    return *this;
}

MetafileWriter& MetafileWriter::endRecord()
{
    m_impl->closeRecord();
    return *this;
}

// Only line breaks are refused, so a text holding "|" or "#" reads back as fields or a comment.
void MetafileWriter::addLine(const std::string& text)
{
    if (breaksLine(text))
        m_impl->refuse(text);
    m_impl->closeRecord();
    m_impl->m_lines.push_back(text);
}

void MetafileWriter::addComment(const std::string& text)
{
    if (breaksLine(text))
        m_impl->refuse(text);
    // Pending fields share the comment's line: fields "a", "b" with text "x" give "a|b # x". The
    // parser trims the spaces around the "#".
    if (m_impl->m_fields.empty())
        m_impl->m_lines.push_back("# " + text);
    else
        m_impl->m_lines.push_back(boost::algorithm::join(m_impl->m_fields, "|") + " # " + text);
    m_impl->m_fields.clear();
    m_impl->closeRecord();
}

bool MetafileWriter::save()
{
    return m_impl->save();
}

}  // namespace VPN
}  // namespace bvUP
