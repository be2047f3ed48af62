/*
 * Supplies the shared steps of the members fixture. makeMembers creates the test group and fills
 * `alice` and `bob` with it, so it must run before makeAlicesHome or connect use them.
 * useUpdateKey and makeAlicesHome build files under the test's folder and set `options` or `home`.
 * giveTo hands ownership of a tree, and updateFrom derives both paths of an update request from
 * one package folder.
 */
#include "tests/daemon/bvDMNMembersTest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <utility>

#include <boost/filesystem/operations.hpp>

namespace bvDMNTest {

namespace fs = boost::filesystem;

// Gathers the children listed in /proc/<pid>/task/<tid>/children for every thread; if the task
// folder cannot be listed, for example because the process is gone, the loop ends and the list is
// empty.
std::vector<pid_t> childrenOf(pid_t pid)
{
    std::vector<pid_t> children;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    boost::system::error_code error;
    for (fs::directory_iterator it(tasks, error), end; !error && it != end; it.increment(error)) {
        std::istringstream list(bvTest::readFile(it->path() / "children"));
        for (pid_t child = 0; list >> child;) children.push_back(child);
    }
    return children;
}

MembersTest::MembersTest(const std::string& folder, uid_t aliceUid, uid_t bobUid)
    : dir(folder), m_aliceUid(aliceUid), m_bobUid(bobUid)
{
}

void MembersTest::makeMembers()
{
    group = std::make_unique<TestGroup>();
    // Each member's uid doubles as its gid.
    alice = LocalUser{m_aliceUid, m_aliceUid, {group->gid()}};
    bob = LocalUser{m_bobUid, m_bobUid, {group->gid()}};
    // The helper serves the group by name, so this must be set before a HelperProcess is built
    // from `options`.
    options.group = group->name();
    // The members reach their folders below it.
    ::chmod(dir.path().c_str(), 0755);
}

void MembersTest::useUpdateKey(const bvPKGTest::TestKey& key)
{
    const fs::path data = dir / "data";
    fs::create_directories(data);
    bvTest::writeFile(data / "update-key.pem", key.publicPem());
    options.dataFolder = data;
}

void MembersTest::makeAlicesHome(std::initializer_list<const char*> folders)
{
    home = dir / "alice";
    fs::create_directories(home);
    for (const char* folder : folders) fs::create_directories(home / folder);
    // Runs after the folders exist, so the home and every folder made in it end up Alice's.
    giveTo(alice, home);
}

Client MembersTest::connect(const LocalUser& who) const
{
    // connectAs yields a list of sockets; only the first becomes the client.
    return Client(std::move(connectAs(who, tree.socket).front()));
}

void MembersTest::giveTo(const LocalUser& who, const fs::path& folder)
{
    ::lchown(folder.c_str(), who.uid, who.gid);
    // The root folder is changed separately because the iterator visits only what lies below it;
    // the iterator does not follow links, and lchown changes each link itself.
    for (fs::recursive_directory_iterator it(folder), end; it != end; ++it)
        ::lchown(it->path().c_str(), who.uid, who.gid);
}

bvVPN::PerformUpdateCommand MembersTest::updateFrom(const fs::path& package)
{
    bvVPN::PerformUpdateCommand update;
    update.setInstallerBinaryPath(package / "installer" / "BVUpdInstaller");
    // For example, package /t/pkg gives installer /t/pkg/installer/BVUpdInstaller and parameters
    // /t/update.config.
    update.setInstallerConfigFilePath(package.parent_path() / "update.config");
    return update;
}

}  // namespace bvDMNTest
