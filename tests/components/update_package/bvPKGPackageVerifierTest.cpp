/*
 * Tests PackageVerifier on packages written by bvPKGTest::SignedPackage into a temporary folder.
 * The fixture makes a key and a three-file package, and each test alters the written package and
 * expects verifyFolder to refuse it with a reason. The last test runs bvPKG::openBeneath on a
 * thread where openat2 fails with ENOSYS, beside a FUSE mount that never answers. It checks that
 * the part-by-part path refuses escapes, links and mounts.
 */
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/update_package/bvPKGPackageVerifier.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/support/bvTestNeverAnsweringMount.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestSyscallGone.h"
#include "tests/support/bvTestTempDir.h"

namespace fs = boost::filesystem;
using bvPKG::PackageVerifier;

namespace {

class PackageCheck : public ::testing::Test
{
public:
    // Commands is built with an explicit length of 4 because its bytes include a NUL, where the
    // const char* constructor would stop.
    void SetUp() override
    {
        package.files = {{"installer/BVUpdInstaller", "#!/bin/sh\nexit 0\n"},
                         {"BVUpdMonitor", "#!/bin/sh\n"},
                         {"Commands", std::string("\x1f\x8b\x08\x00", 4)}};
        std::string reason;
        // fromPem gives a null pointer and fills reason on failure, and the ASSERT then ends
        // SetUp.
        publicKey = bvPKG::PublicKey::fromPem(key.publicPem(), reason);
        ASSERT_TRUE(publicKey) << reason;
    }

    // A fresh verifier is built on every call. Only two of the three files are required, so
    // Commands is checked through the manifest alone.
    bool verify(std::string& reason, PackageVerifier::Verified& verified)
    {
        PackageVerifier verifier(*publicKey);
        verifier.setRequiredFiles({"installer/BVUpdInstaller", "BVUpdMonitor"});
        return verifier.verifyFolder(folder.path().string(), verified, reason);
    }

    bvPKGTest::TestKey key;
    std::unique_ptr<bvPKG::PublicKey> publicKey;
    bvPKGTest::SignedPackage package;
    bvTest::TempDir folder{"bvpkg-package"};
};

TEST_F(PackageCheck, AcceptsASignedPackageAndGivesItsSignedVersion)
{
    package.write(key, folder.path());
    std::string reason;
    PackageVerifier::Verified verified;
    ASSERT_TRUE(verify(reason, verified)) << reason;
    EXPECT_EQ("3.9.700", verified.version);
    // The count is 3, not 5: Manifest and Manifest.sig are not listed in the manifest itself.
    EXPECT_EQ(3u, verified.manifest.files().size());
}

TEST_F(PackageCheck, RefusesAPackageChangedInAnyOneFile)
{
    for (const std::string name : {"installer/BVUpdInstaller", "BVUpdMonitor", "Commands", "Manifest",
                                   "Manifest.sig"}) {
        // The package is rewritten on every pass, so exactly one file differs from the signed
        // state.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        package.write(key, folder.path());
        std::string bytes = bvTest::readFile(folder / name);
        // The signature file stays well-formed: one hex digit of the signature changes.
        bytes[bytes.size() - 2] = bytes[bytes.size() - 2] == '0' ? '1' : '0';
        bvTest::writeFile(folder / name, bytes);
        std::string reason;
        PackageVerifier::Verified verified;
        EXPECT_FALSE(verify(reason, verified)) << name;
        EXPECT_FALSE(reason.empty()) << name;
    }
}

TEST_F(PackageCheck, RefusesWhatTheSignedManifestDoesNotVouchFor)
{
    const struct
    {
        const char* what;
        // Each change runs on the fixture after the intact package has been written.
        std::function<void(PackageCheck&)> change;
    } rows[] = {
        {"an unlisted file", [](PackageCheck& t) { bvTest::writeFile(t.folder / "installer/extra", "x"); }},
        {"a link in place of a listed file",
         [](PackageCheck& t) {
             bvTest::writeFile(t.folder / "elsewhere", "#!/bin/sh\n");
             fs::remove(t.folder / "BVUpdMonitor");
             // The link's target has the same bytes as the original BVUpdMonitor, so its digest
             // would match. The refusal has to come from the link itself.
             fs::create_symlink(t.folder / "elsewhere", t.folder / "BVUpdMonitor");
         }},
        {"a link beside the files",
         [](PackageCheck& t) { fs::create_symlink("/etc", t.folder / "installer/etc"); }},
        {"a missing file", [](PackageCheck& t) { fs::remove(t.folder / "Commands"); }},
        {"signed with another key",
         [](PackageCheck& t) {
             const bvPKGTest::TestKey other;
             bvTest::writeFile(t.folder / "Manifest.sig",
                               t.package.signatureText(other, bvTest::readFile(t.folder / "Manifest")));
         }},
        {"a signature over another version",
         [](PackageCheck& t) {
             bvPKGTest::SignedPackage older = t.package;
             older.version = "3.9.600";
             const std::string signature = older.signatureText(t.key, bvTest::readFile(t.folder / "Manifest"));
             // The signature was made over a statement naming 3.9.600 but is paired with a version
             // line saying 3.9.700. signature.find('\n') + 1 skips the signer's version line and
             // keeps the signature line.
             bvTest::writeFile(t.folder / "Manifest.sig", "version 3.9.700\n" + signature.substr(signature.find('\n') + 1));
         }},
        {"a required file not listed",
         [](PackageCheck& t) {
             // Here the manifest and signature are consistent and genuinely signed, so the refusal
             // can only come from setRequiredFiles.
             t.package.files.erase("BVUpdMonitor");
             fs::remove_all(t.folder.path());
             t.package.write(t.key, t.folder.path());
         }},
    };
    // The last row edits package itself, so every row starts again from this copy.
    const bvPKGTest::SignedPackage original = package;
    for (const auto& row : rows) {
        package = original;
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        package.write(key, folder.path());
        row.change(*this);
        std::string reason;
        PackageVerifier::Verified verified;
        EXPECT_FALSE(verify(reason, verified)) << row.what;
        EXPECT_FALSE(reason.empty()) << row.what;
    }
}

// Where the kernel has no openat2, a package's files are opened part by part:
// that road too stays in the package, follows no link and enters no mount in it
// (a member's file system there may never answer). Run on a thread whose
// openat2 fails as on such a kernel.
TEST(PackageFileByParts, StaysInThePackageAndOffEveryMountInIt)
{
    const bvTest::TempDir top("bvpkg-parts");
    const fs::path package = top / "package";
    fs::create_directories(package / "sub");
    fs::create_directories(package / "mounted");
    bvTest::writeFile(top / "outside", "outside");
    bvTest::writeFile(package / "file", "file");
    bvTest::writeFile(package / "sub" / "file", "sub file");
    fs::create_symlink("file", package / "link");
    bvTest::NeverAnsweringMount mount(package / "mounted", S_IFDIR | 0755, 0, 0);
    // The argument is empty when the mount is working, and otherwise holds the mount's failure
    // prefixed with what the test needs.
    BV_REQUIRE(mount.failure().empty() ? std::string() : "needs FUSE: " + mount.failure());

    struct Row
    {
        const char* name;
        int error;             // 0: opened
        const char* contents;  // when opened
    };
    // "sub/../file" is refused even though it would end inside the package, and "mounted" is
    // refused as a name even without entering it.
    const Row rows[] = {
        {"file", 0, "file"},
        {"sub/file", 0, "sub file"},
        {"../outside", EXDEV, ""},
        {"sub/../file", EXDEV, ""},
        {"sub/../../outside", EXDEV, ""},
        {"link", EINVAL, ""},  // the link itself, which is no file
        {"mounted/file", EXDEV, ""},
        {"mounted", EXDEV, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool filtered = false;
        long openat2 = 0;
        int fd = -1;
        int error = 0;
        std::string contents;
        // runInside runs the lambda with a 10000 ms limit and reports whether it ended. A lambda
        // that blocks on the never-answering mount gives false.
        const bool ended = mount.runInside(
            [&] {
                // If the filter cannot be installed, the lambda returns early and the ASSERT on
                // filtered reports it.
                filtered = bvTest::failSyscallOnThisThread(__NR_openat2, ENOSYS);
                if (!filtered) return;
                const int folder = ::open(package.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                open_how how{};
                how.flags = O_PATH | O_CLOEXEC;
                // This probe must fail with ENOSYS, which proves that openBeneath below cannot use
                // openat2 and must take the part-by-part path.
                openat2 = ::syscall(SYS_openat2, folder, "file", &how, sizeof how) < 0 ? errno : 0;
                // openBeneath gives a descriptor or -1, in which case errno is captured before
                // close can overwrite it.
                fd = bvPKG::openBeneath(folder, row.name);
                error = fd < 0 ? errno : 0;
                ::close(folder);
            },
            10000);
        ASSERT_TRUE(ended) << "the walk entered the mount and waits on it";
        ASSERT_TRUE(filtered) << "cannot filter openat2 here";
        ASSERT_EQ(ENOSYS, openat2);
        EXPECT_EQ(row.error, error) << ::strerror(error);
        if (fd >= 0) {
            // The opened file is read back through /proc/self/fd, so the contents show which file
            // was actually reached.
            contents = bvTest::readFile("/proc/self/fd/" + std::to_string(fd));
            ::close(fd);
        }
        EXPECT_EQ(row.contents, contents);
    }
}

}  // namespace
