#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

namespace bvUP {
namespace VPN {

// Reads a metafile: gzip-compressed text, one record per line, fields split at
// "|" (a run of "|" is one separator), "#" starting a comment, every line
// trimmed of white space. It knows nothing of what the records mean: listeners
// of four events give them their meaning and steer the reading through the bits
// they return, which are OR-combined over all listeners of one event.
class MetafileParser
{
public:
    enum ParseResult {
        ParseContinue = 0,
        ParseFailed = 0x01,
        ParseSkipLine = 0x20,
        ParseStop = 0x80,
    };

    // Combines the results of every listener of one event by bitwise OR.
    struct union_of
    {
        typedef ParseResult result_type;
        template <typename InputIterator>
        ParseResult operator()(InputIterator first, InputIterator last) const
        {
            int result = ParseContinue;
            for (; first != last; ++first) result |= *first;
            return static_cast<ParseResult>(result);
        }
    };

    typedef boost::signals2::signal<ParseResult(unsigned long lineNumber, const std::string& line), union_of>
        LineSignal;
    typedef boost::signals2::signal<ParseResult(const std::string& comment), union_of> CommentSignal;
    typedef boost::signals2::signal<ParseResult(const std::vector<std::string>& fields), union_of> RecordSignal;
    typedef boost::signals2::signal<void(ParseResult result)> EndSignal;

    explicit MetafileParser(const std::string& path);

    void connectLine(const LineSignal::slot_type& slot);
    void connectComment(const CommentSignal::slot_type& slot);
    void connectRecord(const RecordSignal::slot_type& slot);
    void connectEnd(const EndSignal::slot_type& slot);

    // Reads the whole file on the calling thread. ParseFailed when no line could
    // be read (missing file, not gzip, empty content); otherwise the combined
    // result of the last event of the last line handled.
    ParseResult parse();

    // The fields of a record part: split at runs of "|", never trimmed.
    static std::vector<std::string> splitFields(const std::string& record);

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace VPN
}  // namespace bvUP
