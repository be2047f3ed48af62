/*
 * Tests for the model types that turn OpenVPN management output into values. State::fromString
 * maps a state name and a reason to a State::Value, and toString maps values back to display
 * names. Log::Line::fromString parses "time,flags,message" text into a time, a level bit mask and
 * the message, and reports success through its bool out parameter. Log::Line and Exception are
 * checked to keep their own data under copy, assignment and swap, and a default Version is checked
 * to be empty. The tables drive the loops, and every failure message names the input that failed.
 */
#include <gtest/gtest.h>

#include "openvpn/bvOVPNModel.h"

using bvOVPN::Model::Exception;
using bvOVPN::Model::State;
namespace Log = bvOVPN::Model::Log;

namespace {

// One row: a state name and reason, as OpenVPN sends them, and the value they must map to.
struct StateCase
{
    const char* name;
    const char* reason;
    State::Value expected;
};

// Names must match exactly, case and blanks included, so "connected", "CONNECTED " and names not
// in the table give Unknown. For RECONNECTING only the exact reason "init_instance" gives
// ReconnectingInitInstance; any other reason, the empty one included, gives ReconnectingRestart.
const StateCase kStateCases[] = {
    {"CONNECTING", "", State::Connecting},
    {"TCP_CONNECT", "", State::TCPConnect},
    {"WAIT", "", State::Wait},
    {"AUTH", "", State::Auth},
    {"GET_CONFIG", "", State::GetConfig},
    {"ASSIGN_IP", "", State::AssignIP},
    {"ADD_ROUTES", "", State::AddRoutes},
    {"CONNECTED", "SUCCESS", State::Connected},
    {"CONNECTED", "init_instance", State::Connected},  // the reason counts only for RECONNECTING
    {"RECONNECTING", "init_instance", State::ReconnectingInitInstance},
    {"RECONNECTING", "ping-restart", State::ReconnectingRestart},
    {"RECONNECTING", "", State::ReconnectingRestart},
    {"RECONNECTING", "init_instance ", State::ReconnectingRestart},
    {"EXITING", "SIGTERM", State::Exiting},
    {"connected", "SUCCESS", State::Unknown},
    {"CONNECTED ", "", State::Unknown},
    {"RESOLVE", "", State::Unknown},
    {"", "", State::Unknown},
};

}  // namespace

TEST(OpenVPNState, NamesAndReasonsMapToTheirValues)
{
    for (const auto& c : kStateCases)
        EXPECT_EQ(c.expected, State::fromString(c.name, c.reason))
            << "name '" << c.name << "' reason '" << c.reason << "'";
}

TEST(OpenVPNState, DisplayNames)
{
    // Values 0 to 10 follow the declaration order of State::Value. Every number outside that
    // range, below it or above it, must print "<unknown>".
    const std::pair<int, const char*> cases[] = {
        {0, "Connecting"},   {1, "TCPConnect"}, {2, "Wait"},
        {3, "Auth"},         {4, "GetConfig"},  {5, "AssignIP"},
        {6, "AddRoutes"},    {7, "Connected"},  {8, "ReconnectingRestart"},
        {9, "ReconnectingInitInstance"},        {10, "Exiting"},
        {11, "<unknown>"},   {12, "<unknown>"}, {-1, "<unknown>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, State::toString(static_cast<State::Value>(c.first))) << c.first;
}

namespace {

struct LogCase
{
    const char* text;
    bool ok;
    long time;
    int mask;
    const char* message;
};

// The time field must be a whole signed decimal: an optional single sign, no blanks, no hex, and
// within the range of long, so the maximum passes and one more fails. Each flag letter sets one
// bit and unknown letters add nothing, so "FNIWD" gives all five bits, 31. The message is
// everything after the second comma, further commas included.
const LogCase kLogCases[] = {
    {"1234,I,Sequence done", true, 1234, Log::Info, "Sequence done"},
    {"1,WN,a,b,,c", true, 1, Log::Warning | Log::Error, "a,b,,c"},
    {"1700000000,FNIWD,all", true, 1700000000, 31, "all"},
    {"-5,Z,unknown flag", true, -5, 0, "unknown flag"},
    {"+7,D,plus sign", true, 7, Log::Debug, "plus sign"},
    {"7,,no flags", true, 7, 0, "no flags"},
    {"1,I,", true, 1, Log::Info, ""},
    {"-9223372036854775808,I,lowest", true, -9223372036854775807L - 1, Log::Info, "lowest"},
    {"9223372036854775807,I,highest", true, 9223372036854775807L, Log::Info, "highest"},
    // Not a log line: the default line comes back.
    {"1,I", false, 0, 0, ""},
    {"", false, 0, 0, ""},
    {"x,I,letter", false, 0, 0, ""},
    {",I,empty time", false, 0, 0, ""},
    {"+,I,sign only", false, 0, 0, ""},
    {"+-5,I,two signs", false, 0, 0, ""},
    {" 5,I,leading blank", false, 0, 0, ""},
    {"5 ,I,trailing blank", false, 0, 0, ""},
    {"0x10,I,hex", false, 0, 0, ""},
    {"9223372036854775808,I,too big", false, 0, 0, ""},
};

}  // namespace

TEST(OpenVPNLogLine, ParsesTimeFlagsAndMessage)
{
    for (const auto& c : kLogCases) {
        // ok starts as the opposite of the expected result, so the check proves that fromString
        // writes the flag in both directions.
        bool ok = !c.ok;
        Log::Line line = Log::Line::fromString(c.text, ok);
        EXPECT_EQ(c.ok, ok) << c.text;
        // A failed parse must still return a default line with time 0, mask 0 and an empty
        // message.
        EXPECT_EQ(c.time, line.time()) << c.text;
        EXPECT_EQ(c.mask, line.levelMask()) << c.text;
        EXPECT_EQ(c.message, line.message()) << c.text;
    }
}

TEST(OpenVPNLogLine, HasLevelTestsSharedBitsAndCopiesAreValues)
{
    // hasLevel is true when the argument shares a bit with the mask.
    Log::Line line(1, Log::Warning | Log::Error, "text");
    EXPECT_TRUE(line.hasLevel(Log::Warning));
    EXPECT_TRUE(line.hasLevel(Log::Error));
    EXPECT_FALSE(line.hasLevel(Log::Info));

    Log::Line copy(line);
    Log::Line other;
    other = copy;
    // Replacing copy after other was assigned from it must leave other untouched, so a line holds
    // its own data.
    copy = Log::Line(2, Log::Info, "changed");
    EXPECT_EQ(1, other.time());
    EXPECT_EQ("text", other.message());

    // The call is unqualified and no std::swap is brought in, so argument-dependent lookup must
    // find a swap for Log::Line.
    swap(copy, other);
    EXPECT_EQ("text", copy.message());
    EXPECT_EQ(Log::Info, other.levelMask());
    EXPECT_EQ(2, other.time());
}

TEST(OpenVPNModelException, CarriesItsMessage)
{
    Exception cancelled("Cancelled");
    EXPECT_STREQ("Cancelled", cancelled.what());
    Exception other("other");
    // After assignment and swap, what() must return the text of the object it came from, not the
    // text the target was built with.
    other = cancelled;
    EXPECT_STREQ("Cancelled", other.what());
    Exception third("third");
    swap(third, other);
    EXPECT_STREQ("third", other.what());
    EXPECT_STREQ("Cancelled", third.what());
}

TEST(OpenVPNVersion, StartsEmpty)
{
    // A default-constructed Version has an empty OpenVPN version and management version 0.
    bvOVPN::Model::Version version;
    EXPECT_EQ("", version.openVPNVersion());
    EXPECT_EQ(0, version.managementVersion());
}
