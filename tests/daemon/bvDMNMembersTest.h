#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <gtest/gtest.h>

#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestTempDir.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNPerformUpdateCommand.h"

// What the tests of the built helper serving several local users share: two
// members of a socket group made for the test, Alice and Bob, and the helper's
// files in a folder of the test's own.
namespace bvDMNTest {

using Notification = bvVPN::ConnectionStateNotificationCommand;

// How long a test of the members waits for one answer of the helper's, or for
// its end.
constexpr int kWaitMs = 20000;

// The children of every thread of `pid`.
std::vector<pid_t> childrenOf(pid_t pid);

class MembersTest : public ::testing::Test
{
protected:
    // `folder` begins the name of the test's folder. Each test program gives
    // Alice and Bob uids of its own, so that programs running at once never
    // act as the same user.
    MembersTest(const std::string& folder, uid_t aliceUid, uid_t bobUid);

    // Makes the group with Alice and Bob in it, has the helper serve it, and
    // opens the test's folder to them. For SetUp, once root is there.
    void makeMembers();
    // The helper checks update packages against `key`.
    void useUpdateKey(const bvPKGTest::TestKey& key);
    // Makes Alice's home, `home`, with `folders` in it, all hers.
    void makeAlicesHome(std::initializer_list<const char*> folders);

    Client connect(const LocalUser& who) const;
    // `who` owns `folder` and everything below it (links, not what they name).
    static void giveTo(const LocalUser& who, const boost::filesystem::path& folder);
    // The request for the installer of the package in `package`, whose
    // parameter file lies beside the package.
    static bvVPN::PerformUpdateCommand updateFrom(const boost::filesystem::path& package);

    bvTest::TempDir dir;
    HelperTree tree{dir.path()};
    std::unique_ptr<TestGroup> group;
    LocalUser alice{};
    LocalUser bob{};
    boost::filesystem::path home;  // Alice's, once made
    HelperProcess::Options options;

private:
    const uid_t m_aliceUid;
    const uid_t m_bobUid;
};

}  // namespace bvDMNTest
