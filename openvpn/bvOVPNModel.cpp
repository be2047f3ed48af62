/*
 * Parses OpenVPN management text into model values: state names from STATE messages, decimal
 * numbers, and LOG lines with their level flags. State names are matched against a fixed table,
 * with RECONNECTING split by its reason, and toString maps values back to display names by index.
 * Line and Exception use copy-and-swap assignment through their free swap functions.
 */
#include "openvpn/bvOVPNModel.h"

#include <charconv>
#include <utility>
#include <vector>

#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/split.hpp>

namespace bvOVPN {
namespace Model {

namespace {

// One row of the name table, pairing OpenVPN's spelling of a state with its value.
struct StateName
{
    const char* name;
    State::Value value;
};

// Compared in this order; RECONNECTING and EXITING are handled on their own.
const StateName kStateNames[] = {
    {"CONNECTING", State::Connecting}, {"TCP_CONNECT", State::TCPConnect},
    {"WAIT", State::Wait},             {"AUTH", State::Auth},
    {"GET_CONFIG", State::GetConfig},  {"ASSIGN_IP", State::AssignIP},
    {"ADD_ROUTES", State::AddRoutes},  {"CONNECTED", State::Connected},
};

// toString indexes this array directly by State::Value, so its order must follow the enum's.
const char* const kDisplayNames[] = {
    "Connecting", "TCPConnect", "Wait",      "Auth", "GetConfig", "AssignIP", "AddRoutes",
    "Connected",  "ReconnectingRestart", "ReconnectingInitInstance", "Exiting",
};

// Accepts only an optional sign followed by at least one digit, with nothing else. "+42" gives 42;
// "4 2", "42x" and "-" are refused. A value outside T's range fails through from_chars' error
// code, and value is left untouched on any failure.
template <typename T>
bool parseWholeDecimal(const std::string& text, T& value)
{
    if (text.empty()) return false;
    size_t digitsFrom = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (digitsFrom == text.size()) return false;
    for (size_t i = digitsFrom; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // from_chars takes a leading "-" but not a "+".
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    T parsed = 0;
    auto result = std::from_chars(first, last, parsed);
    if (result.ec != std::errc() || result.ptr != last) return false;
    value = parsed;
    return true;
}

// Turns one LOG flag character into its level bit. Unknown flags add nothing to the mask.
int levelOfFlag(char flag)
{
    switch (flag) {
    case 'F': return Log::Fatal;
    case 'N': return Log::Error;
    case 'I': return Log::Info;
    case 'W': return Log::Warning;
    case 'D': return Log::Debug;
    default: return 0;
    }
}

}  // namespace

// name is the second field of a STATE message and reason the third. RECONNECTING with the reason
// init_instance gives ReconnectingInitInstance, and any other reason gives ReconnectingRestart. A
// name that is not listed gives Unknown.
State::Value State::fromString(const std::string& name, const std::string& reason)
{
    for (const auto& entry : kStateNames)
        if (name == entry.name) return entry.value;
    if (name == "RECONNECTING")
        return reason == "init_instance" ? ReconnectingInitInstance : ReconnectingRestart;
    if (name == "EXITING") return Exiting;
    return Unknown;
}

std::string State::toString(Value value)
{
    int index = static_cast<int>(value);
    // A value outside the range Connecting to Exiting gives "<unknown>" instead of an index into
    // the table.
    if (index < Connecting || index > Exiting) return "<unknown>";
    return kDisplayNames[index];
}

bool parseDecimal(const std::string& text, long& value)
{
    return parseWholeDecimal(text, value);
}

bool parseDecimal(const std::string& text, int& value)
{
    return parseWholeDecimal(text, value);
}

namespace Log {

Line::Line() : m_time(0), m_levelMask(0) {}

Line::Line(const long& time, int levelMask, const std::string& message)
    : m_time(time), m_levelMask(levelMask), m_message(message)
{
}

Line::Line(const Line& other) = default;

// Copy-and-swap: the argument is already a copy, so a copy that throws leaves *this untouched.
Line& Line::operator=(Line other)
{
    swap(*this, other);
    return *this;
}

// For example, "12,IW,a,b" gives time 12, a mask of Info and Warning, and the message "a,b". An
// empty flag field gives mask 0. Fewer than three fields, or a time that is not decimal, gives a
// default Line with ok false.
Line Line::fromString(const std::string& text, bool& ok)
{
    ok = false;
    std::vector<std::string> fields;
    boost::algorithm::split(fields, text, [](char c) { return c == ','; });
    if (fields.size() < 3) return Line();

    long time = 0;
    if (!parseDecimal(fields[0], time)) return Line();

    int mask = 0;
    for (char flag : fields[1]) mask |= levelOfFlag(flag);

    // The message may itself hold commas: join what follows the flags back together.
    std::vector<std::string> messageFields(fields.begin() + 2, fields.end());
    ok = true;
    return Line(time, mask, boost::algorithm::join(messageFields, ","));
}

void swap(Line& a, Line& b)
{
    using std::swap;
    swap(a.m_time, b.m_time);
    swap(a.m_levelMask, b.m_levelMask);
    swap(a.m_message, b.m_message);
}

}  // namespace Log

Version::Version() : m_managementVersion(0) {}

Exception::Exception(const std::string& message) : m_message(message) {}

Exception::Exception(const Exception& other) : std::exception(other), m_message(other.m_message) {}

Exception& Exception::operator=(Exception other)
{
    swap(*this, other);
    return *this;
}

Exception::~Exception() noexcept = default;

const char* Exception::what() const noexcept
{
    return m_message.c_str();
}

void swap(Exception& a, Exception& b)
{
    a.m_message.swap(b.m_message);
}

}  // namespace Model
}  // namespace bvOVPN
