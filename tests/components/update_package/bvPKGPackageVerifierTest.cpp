#include <unistd.h>

#include <functional>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "components/update_package/bvPKGPackageVerifier.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/support/bvTestTempDir.h"

namespace fs = boost::filesystem;
using bvPKG::PackageVerifier;

namespace {

class PackageCheck : public ::testing::Test
{
public:
    void SetUp() override
    {
        package.files = {{"installer/BVUpdInstaller", "#!/bin/sh\nexit 0\n"},
                         {"BVUpdMonitor", "#!/bin/sh\n"},
                         {"Commands", std::string("\x1f\x8b\x08\x00", 4)}};
        std::string reason;
        publicKey = bvPKG::PublicKey::fromPem(key.publicPem(), reason);
        ASSERT_TRUE(publicKey) << reason;
    }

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
    EXPECT_EQ(3u, verified.manifest.files().size());
}

TEST_F(PackageCheck, RefusesAPackageChangedInAnyOneFile)
{
    for (const std::string name : {"installer/BVUpdInstaller", "BVUpdMonitor", "Commands", "Manifest",
                                   "Manifest.sig"}) {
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
        std::function<void(PackageCheck&)> change;
    } rows[] = {
        {"an unlisted file", [](PackageCheck& t) { bvTest::writeFile(t.folder / "installer/extra", "x"); }},
        {"a link in place of a listed file",
         [](PackageCheck& t) {
             bvTest::writeFile(t.folder / "elsewhere", "#!/bin/sh\n");
             fs::remove(t.folder / "BVUpdMonitor");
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
             bvTest::writeFile(t.folder / "Manifest.sig", "version 3.9.700\n" + signature.substr(signature.find('\n') + 1));
         }},
        {"a required file not listed",
         [](PackageCheck& t) {
             t.package.files.erase("BVUpdMonitor");
             fs::remove_all(t.folder.path());
             t.package.write(t.key, t.folder.path());
         }},
    };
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

}  // namespace
