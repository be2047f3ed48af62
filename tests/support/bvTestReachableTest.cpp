// A program in a checkout below folders closed to others runs as another user
// through the prefix, and sees the real folders around it: their owners and
// write rights, their other entries, its writes arriving in the real files.
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestReachable.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/vpn/bvVPNRoadSupport.h"

namespace {

namespace fs = boost::filesystem;

const uid_t kHomeOwner = 61556;
const char* const kNobody = "65534";

std::string octal(mode_t mode)
{
    std::ostringstream text;
    text << std::oct << mode;
    return text.str();
}

// `script` run by /bin/sh as nobody, after `prefix`; its exit status, its output in `output`.
int runAsNobody(const std::vector<std::string>& prefix, const std::string& script, std::string& output)
{
    std::vector<std::string> argv = prefix;
    argv.insert(argv.end(), {"/usr/bin/setpriv", "--reuid", kNobody, "--regid", kNobody, "--clear-groups", "/bin/sh",
                             "-c", script + " 2>&1"});
    return bvVPNRoad::run(argv, 20000, &output);
}

TEST(ReachableByAll, AProgramBelowClosedFoldersRunsAsAnotherUserAmongTheRealFolders)
{
    BV_REQUIRE(bvTest::missingRoot());
    struct Row
    {
        const char* name;
        mode_t home;      // a home folder of another user's, above the checkout
        mode_t checkout;  // the checkout, root's
        bool changed;     // whether the prefix has anything to do
    };
    const Row rows[] = {
        {"a home closed to others", 0700, 0755, true},
        {"a closed checkout in a closed home", 0750, 0700, true},
        {"folders open to all", 0711, 0755, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::TempDir base("bvreachable");
        ::chmod(base.path().c_str(), 0755);
        const fs::path home = base / "home";
        const fs::path checkout = home / "checkout";
        const fs::path program = checkout / "build" / "program";
        fs::create_directories(program.parent_path());
        bvTest::writeFile(program, "#!/bin/sh\necho ran\n");
        ::chmod(program.c_str(), 0755);
        fs::create_directories(home / "shared");
        ::chmod((home / "shared").c_str(), 0777);
        bvTest::writeFile(home / ".profile", "kept\n");
        ::chmod((home / ".profile").c_str(), 0644);
        fs::create_symlink("checkout", home / "link");
        ::chown(home.c_str(), kHomeOwner, kHomeOwner);
        ::chmod(home.c_str(), row.home);
        ::chmod(checkout.c_str(), row.checkout);

        const std::vector<std::string> prefix = bvTest::reachableByAll({checkout / "build"});
        EXPECT_EQ(row.changed, !prefix.empty());
        if (row.changed) {
            std::string denied;
            EXPECT_NE(0, runAsNobody({}, program.string(), denied)) << "reachable without the prefix: " << denied;
        }
        std::string output;
        ASSERT_EQ(0, runAsNobody(prefix,
                                 program.string() + " && cat " + (home / ".profile").string() + " && stat -c '%u %a' " +
                                     home.string() + " " + checkout.string() + " && readlink " +
                                     (home / "link").string() + " && echo written > " +
                                     (home / "shared" / "file").string(),
                                 output))
            << output;
        // The real owners and modes, with nothing but others' search right added.
        EXPECT_EQ("ran\nkept\n" + std::to_string(kHomeOwner) + " " + octal(row.home | 01) + "\n0 " +
                      octal(row.checkout | 01) + "\ncheckout\n",
                  output);
        EXPECT_EQ("written\n", bvTest::readFile(home / "shared" / "file")) << "the write did not reach the real folder";
    }
}

}  // namespace
