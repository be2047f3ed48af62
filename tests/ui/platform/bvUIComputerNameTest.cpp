/*
 * Checks computerName against host-name sources passed in as functions, each of which fills a
 * buffer and returns 0 or -1. Failing, empty or absent sources fall back to "Computer" and log an
 * error, while a full buffer with no terminator is cut short without one. Every outcome is logged
 * at INFO level, and a last test runs the real system source.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/bvTestLogCapture.h"
#include "ui/platform/bvUIComputerName.h"

namespace {

TEST(ComputerName, IsTheHostNameOrComputerWhenThereIsNone)
{
    struct Row
    {
        const char* name;
        bvUI::HostNameSource source;
        std::string expected;
        bool logsFailure;
    };
    // Longer than any buffer the source is given, so the copy below fills the whole buffer with no
    // terminator.
    const std::string longName(2000, 'h');
    const Row rows[] = {
        {"host name read", [](char* out, size_t size) { return std::snprintf(out, size, "desk-7") < 0 ? -1 : 0; },
         "desk-7", false},
        {"source fails", [](char*, size_t) { return -1; }, "Computer", true},
        {"empty name", [](char* out, size_t) { return out[0] = '\0', 0; }, "Computer", true},
        {"truncated without terminator",
         [&longName](char* out, size_t size) { return std::memcpy(out, longName.data(), size), 0; },
         std::string(1023, 'h'), false},
        {"no source", bvUI::HostNameSource(), "Computer", true},
    };
    for (const Row& row : rows) {
        // A fresh capture for each row checks only that row's log lines.
        bvTest::LogCapture log;
        EXPECT_EQ(row.expected, bvUI::computerName(row.source)) << row.name;
        EXPECT_EQ(row.logsFailure, log.contains("ui", "ERROR", "Error in retrieving the computer name.")) << row.name;
        // The INFO line names the result even when it is the fallback.
        EXPECT_TRUE(log.contains("ui", "INFO", "Retrieved Computer Name: " + row.expected)) << row.name;
    }
}

TEST(ComputerName, SystemSourceGivesThisMachinesName)
{
    const std::string name = bvUI::computerName(bvUI::systemHostNameSource());
    EXPECT_FALSE(name.empty());
    // The same bound as the truncated row: a name never reaches 1024 characters.
    EXPECT_LT(name.size(), 1024u);
}

}  // namespace
