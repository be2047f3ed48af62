/*
 * Reads a package's command list through MetafileParser, with Impl registered as the handler for
 * lines, comments, records and the end of input. Each record becomes one Command: its first field,
 * lower-cased, as the name and the remaining fields as arguments. Comments are ignored. Validity
 * comes only from the parser's final result.
 */
#include "updater/metafiles/bvUPVPNCommands.h"

#include <cstdint>

#include <boost/make_shared.hpp>

#include "updater/metafiles/bvUPVPNMetafileParser.h"

namespace bvUP {
namespace VPN {

class Commands::Impl
{
public:
    typedef MetafileParser::ParseResult ParseResult;

    ParseResult operator()(unsigned long lineNumber, const std::string&)
    {
        m_lineNumber = lineNumber;
        return MetafileParser::ParseContinue;
    }

    ParseResult operator()(const std::string&) { return MetafileParser::ParseContinue; }

    ParseResult operator()(const std::vector<std::string>& fields)
    {
        // For example, the record "RunInstaller|a|b" becomes the name "runinstaller" with the
        // arguments "a" and "b".
        Command command;
        command.name = fields.front();
        for (char& c : command.name)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');  // the C locale's mapping, whatever the process locale
        command.arguments.assign(fields.begin() + 1, fields.end());
        m_commands.push_back(command);
        return MetafileParser::ParseContinue;
    }

    // Valid unless the parser's final result carries the ParseFailed bit.
    void operator()(ParseResult result) { m_valid = (result & MetafileParser::ParseFailed) == 0; }

    // The handlers are connected by reference, so the parser calls back into this Impl. m_commands
    // is never cleared, so a second load appends to the first.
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
    std::vector<Command> m_commands;
};

// Every copy of a Commands shares this Impl, so a load through one copy is seen by all.
Commands::Commands() : m_impl(boost::make_shared<Impl>())
{
}

Commands::Commands(const std::string& path) : Commands()
{
    m_impl->m_path = path;
}

bool Commands::load() { return m_impl->load(); }
bool Commands::isValid() const { return m_impl->m_valid; }
void Commands::setPath(const std::string& path) { m_impl->m_path = path; }
const std::string& Commands::path() const { return m_impl->m_path; }
const std::vector<Commands::Command>& Commands::commands() const { return m_impl->m_commands; }

}  // namespace VPN
}  // namespace bvUP
