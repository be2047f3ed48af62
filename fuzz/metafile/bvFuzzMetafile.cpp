// Feeds arbitrary metafiles of an update package to the metafile reader and the
// command list read through it.
//
// Input: one control byte, then the file. Control bits: 0 the file is taken as
// it is (a damaged or false gzip stream), else the rest is gzip-compressed text;
// 1 a listener stops the reading at the first record; 2 a listener skips every
// odd line.
//
// Checked besides the sanitizers: the reader's steering (a stop ends the events,
// a skipped line gives no comment or record); a command list that reads is
// written by the metafile writer and read again unchanged, unless the writer
// refuses a value it cannot carry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <boost/iostreams/copy.hpp>
#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>

#include "fuzz/support/bvFuzzClientSetup.h"
#include "updater/metafiles/bvUPVPNCommands.h"
#include "updater/metafiles/bvUPVPNMetafileParser.h"
#include "updater/metafiles/bvUPVPNMetafileWriter.h"

using bvUP::VPN::Commands;
using bvUP::VPN::MetafileParser;
using bvUP::VPN::MetafileWriter;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

std::string gzip(const std::string& text)
{
    std::istringstream in(text);
    std::ostringstream out;
    boost::iostreams::filtering_ostream compressed;
    compressed.push(boost::iostreams::gzip_compressor());
    compressed.push(out);
    boost::iostreams::copy(in, compressed);
    return out.str();
}

// The reader with listeners that steer it, recording what they saw.
void checkSteering(const std::string& path, bool stopAtFirstRecord, bool skipOddLines)
{
    MetafileParser parser(path);
    unsigned long currentLine = 0;
    bool stopped = false;
    int ends = 0;
    parser.connectLine([&](unsigned long number, const std::string&) {
        require(!stopped && number == currentLine + 1);
        currentLine = number;
        return skipOddLines && number % 2 == 1 ? MetafileParser::ParseSkipLine : MetafileParser::ParseContinue;
    });
    parser.connectComment([&](const std::string&) {
        require(!stopped && !(skipOddLines && currentLine % 2 == 1));
        return MetafileParser::ParseContinue;
    });
    parser.connectRecord([&](const std::vector<std::string>& fields) {
        require(!stopped && !(skipOddLines && currentLine % 2 == 1) && !fields.empty());
        stopped = stopAtFirstRecord;
        return stopped ? MetafileParser::ParseStop : MetafileParser::ParseContinue;
    });
    parser.connectEnd([&](MetafileParser::ParseResult) { ++ends; });
    const MetafileParser::ParseResult result = parser.parse();
    require(ends == 1);
    require((result == MetafileParser::ParseFailed) == (currentLine == 0));
}

bool carriable(const Commands::Command& command)
{
    if (command.name.find_first_of("|#\r\n") != std::string::npos)
        return false;
    for (const std::string& argument : command.arguments)
        if (argument.find_first_of("|#\r\n") != std::string::npos)
            return false;
    return true;
}

bool sameCommands(const std::vector<Commands::Command>& a, const std::vector<Commands::Command>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].arguments != b[i].arguments)
            return false;
    return true;
}

void checkCommands(const std::string& path, const std::string& copyPath)
{
    Commands commands(path);
    if (!commands.load())
        return;
    MetafileWriter writer(copyPath);
    for (const Commands::Command& command : commands.commands()) {
        if (!carriable(command))
            return;
        for (char c : command.name) require(!(c >= 'A' && c <= 'Z'));
        writer << command.name;
        for (const std::string& argument : command.arguments) writer << argument;
        writer.endRecord();
    }
    require(writer.save());
    Commands again(copyPath);
    require(again.load() || commands.commands().empty());
    require(sameCommands(again.commands(), commands.commands()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bvFuzz::setUpClient();
    if (size == 0)
        return 0;
    const std::uint8_t control = data[0];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string path = (bvFuzz::scratchFolder() / "Commands").string();
    bvFuzz::writeFile(path, (control & 1) ? rest : gzip(rest));

    checkSteering(path, (control & 2) != 0, (control & 4) != 0);
    checkCommands(path, (bvFuzz::scratchFolder() / "Commands.copy").string());
    return 0;
}
