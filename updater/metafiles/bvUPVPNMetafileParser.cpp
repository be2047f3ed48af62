/*
 * Reads a gzip-compressed text file through a decompressing stream, line by line. For each line it
 * raises up to three events in a fixed order: the trimmed whole line, the trimmed text after the
 * first "#", and the part before the "#" split into fields. A single end event with the outcome
 * follows. The bits the listeners return steer the reading: ParseStop ends it at once, and
 * ParseSkipLine drops the rest of that line. The public class forwards to a shared Impl that holds
 * the path and the four signals, so listeners have to be connected before parse() is called.
 */
#include "updater/metafiles/bvUPVPNMetafileParser.h"

#include <fstream>

#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>
#include <boost/make_shared.hpp>

namespace bvUP {
namespace VPN {

namespace {

// Used as the buffer size of both the gzip stage and the file stage of the input chain.
const std::streamsize kBufferSize = 4096;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Strips the same six characters as the C locale's isspace from both ends, so "  a|b \r" becomes
// "a|b" and a line of only blanks becomes "".
std::string trim(const std::string& text)
{
    std::string::size_type begin = 0;
    std::string::size_type end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// True when the OR of all listener results holds `bit`; ParseContinue, being 0, never tests true.
bool has(int result, MetafileParser::ParseResult bit)
{
    return (result & bit) != 0;
}

}  // namespace

class MetafileParser::Impl
{
public:
    explicit Impl(const std::string& path) : m_path(path) {}

    ParseResult parse();

    std::string m_path;
    LineSignal m_line;
    CommentSignal m_comment;
    RecordSignal m_record;
    EndSignal m_end;

private:
    // The combined result of the line's last event.
    int handleLine(unsigned long number, const std::string& raw, bool& stop);
};

// The line event sees the trimmed line with its comment still in it. A blank line still raises
// that event but neither of the others. `stop` is set from whichever event ran last.
int MetafileParser::Impl::handleLine(unsigned long number, const std::string& raw, bool& stop)
{
    std::string line = trim(raw);
    int result = m_line(number, line);
    if (has(result, ParseStop)) {
        stop = true;
        return result;
    }
    if (has(result, ParseSkipLine) || line.empty())
        return result;
    // The first "#" splits the line, so "a|b # c # d" gives the comment "c # d" and the record
    // "a|b".
    const std::string::size_type hash = line.find('#');
    if (hash != std::string::npos) {
        result = m_comment(trim(line.substr(hash + 1)));
        if (has(result, ParseStop)) {
            stop = true;
            return result;
        }
        if (has(result, ParseSkipLine))
            return result;
        line = trim(line.substr(0, hash));
        // A line holding only a comment ends here, returning the comment event's bits, and raises
        // no record event.
        if (line.empty())
            return result;
    }
    result = m_record(splitFields(line));
    stop = has(result, ParseStop);
    return result;
}

MetafileParser::ParseResult MetafileParser::Impl::parse()
{
    unsigned long lines = 0;
    int result = ParseContinue;
    // Binary mode passes the compressed bytes to the decompressor unchanged.
    std::ifstream file(m_path, std::ios::in | std::ios::binary);
    if (file) {
        boost::iostreams::filtering_istream in;
        in.push(boost::iostreams::gzip_decompressor(boost::iostreams::gzip::default_window_bits, kBufferSize),
                kBufferSize);
        // Pushed last, the file is the source, and the decompressor reads from it.
        in.push(file, kBufferSize);
        std::string raw;
        bool stop = false;
        while (!stop) {
            try {
                if (!std::getline(in, raw))
                    break;
            } catch (const std::exception&) {
                break;  // not gzip, or damaged: the lines read so far stand
            }
            // Line numbers given to listeners start at 1.
            ++lines;
            result = handleLine(lines, raw, stop);
        }
    }
    // Zero lines means the file could not be opened, held no lines, or failed before its first
    // line was decompressed. After a stop, the result keeps the ParseStop bit.
    const ParseResult final = lines == 0 ? ParseFailed : static_cast<ParseResult>(result);
    // The end event is raised on every path, ParseFailed included.
    m_end(final);
    return final;
}

MetafileParser::MetafileParser(const std::string& path) : m_impl(boost::make_shared<Impl>(path))
{
}

void MetafileParser::connectLine(const LineSignal::slot_type& slot) { m_impl->m_line.connect(slot); }
void MetafileParser::connectComment(const CommentSignal::slot_type& slot) { m_impl->m_comment.connect(slot); }
void MetafileParser::connectRecord(const RecordSignal::slot_type& slot) { m_impl->m_record.connect(slot); }
void MetafileParser::connectEnd(const EndSignal::slot_type& slot) { m_impl->m_end.connect(slot); }

MetafileParser::ParseResult MetafileParser::parse()
{
    return m_impl->parse();
}

// "|a||b|" splits into "", "a", "b", "": a leading bar gives an empty first field, a trailing bar
// gives an empty last one, and "" gives one empty field.
std::vector<std::string> MetafileParser::splitFields(const std::string& record)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type bar = record.find('|', start);
        if (bar == std::string::npos) {
            fields.push_back(record.substr(start));
            return fields;
        }
        // A "|" at the very start gives an empty first field; a run inside counts once.
        if (bar > start || fields.empty())
            fields.push_back(record.substr(start, bar - start));
        start = bar + 1;
        while (start < record.size() && record[start] == '|') ++start;
    }
}

}  // namespace VPN
}  // namespace bvUP
