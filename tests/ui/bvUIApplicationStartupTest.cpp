// Building the application object: nothing runs until it is told to.
#include <gtest/gtest.h>

#include "tests/ui/bvUIApplicationTestSupport.h"

namespace {

TEST(ApplicationConstruction, SendsNothingAndStartsNoThread)
{
    bvUITest::ClientEnvironmentRig environment;
    bvUITest::HelperDouble helper(environment.helperSocket());
    {
        // Constructing Impl registers it as the process-wide instance but starts no I/O or
        // power-event thread and no service. Within 200 ms the helper double sees no client and no
        // command.
        bvUI::Application::Impl app;
        EXPECT_EQ(&app, bvUI::Application::Impl::instance());
        EXPECT_FALSE(app.ioThread);
        EXPECT_FALSE(app.powerEventThread);
        EXPECT_TRUE(app.useSelectedRegion);
        EXPECT_FALSE(app.serviceStarted);
        EXPECT_TRUE(helper.commandsWithin(200).empty());
        EXPECT_EQ(0, helper.clientsSeen());
    }
    // Once the object is destroyed, instance() reads null again.
    EXPECT_EQ(nullptr, bvUI::Application::Impl::instance());
}

}  // namespace
