// A program in a checkout below folders closed to others runs as another user
// through the prefix, and sees the real folders on its way (their owners and
// write rights) and the whole checkout, its writes arriving in the real files,
// but nothing else of a home folder.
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
        bool besideBuild = false;  // the build tree beside the checkout, not in it
    };
    const Row rows[] = {
        {"a home closed to others", 0700, 0755, true},
        {"a closed checkout in a closed home", 0750, 0700, true},
        {"folders open to all", 0711, 0755, false},
        {"a build tree beside the checkout in a closed home", 0700, 0755, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvTest::TempDir base("bvreachable");
        ::chmod(base.path().c_str(), 0755);
        const fs::path home = base / "home";
        const fs::path checkout = home / "checkout";
        const fs::path build = row.besideBuild ? home / "build" : checkout / "build";
        const fs::path program = build / "program";
        fs::create_directories(program.parent_path());
        bvTest::writeFile(program, "#!/bin/sh\necho ran\n");
        ::chmod(program.c_str(), 0755);
        fs::create_directories(checkout / "shared");
        ::chmod((checkout / "shared").c_str(), 0777);
        fs::create_symlink("build", checkout / "link");
        bvTest::writeFile(home / ".profile", "kept\n");
        ::chmod((home / ".profile").c_str(), 0644);
        ::chown(home.c_str(), kHomeOwner, kHomeOwner);
        ::chmod(home.c_str(), row.home);
        ::chmod(checkout.c_str(), row.checkout);

        const std::vector<std::string> prefix = bvTest::reachableByAll({checkout, build});
        EXPECT_EQ(row.changed, !prefix.empty());
        if (row.changed) {
            std::string denied;
            EXPECT_NE(0, runAsNobody({}, program.string(), denied)) << "reachable without the prefix: " << denied;
        }
        std::string output;
        ASSERT_EQ(0, runAsNobody(prefix,
                                 program.string() + " && if [ -e " + (home / ".profile").string() +
                                     " ]; then echo shown; else echo hidden; fi && stat -c '%u %a' " + home.string() +
                                     " " + checkout.string() + " && readlink " + (checkout / "link").string() +
                                     " && echo written > " + (checkout / "shared" / "file").string(),
                                 output))
            << output;
        // The real owners and modes, with nothing but others' search right added.
        EXPECT_EQ("ran\n" + std::string(row.changed ? "hidden" : "shown") + "\n" + std::to_string(kHomeOwner) + " " +
                      octal(row.home | 01) + "\n0 " + octal(row.checkout | 01) + "\nbuild\n",
                  output);
        EXPECT_EQ("written\n", bvTest::readFile(checkout / "shared" / "file")) << "the write did not reach the real folder";
    }
}

}  // namespace
