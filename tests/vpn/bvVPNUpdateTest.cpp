// Update installers: what the signature binds (the installer's bytes and its
// version), and how a client's files are brought in with that client's rights.
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "tests/support/bvTestTempDir.h"
#include "vpn/bvVPNUpdateStager.h"
#include "vpn/bvVPNUpdateVerifier.h"

namespace {

namespace fs = boost::filesystem;

std::string hex(const unsigned char* bytes, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
    }
    return text;
}

// A signing key made for the test; its public half is written as PEM.
class SigningKey
{
public:
    explicit SigningKey(const fs::path& publicKeyFile) : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"))
    {
        FILE* out = fopen(publicKeyFile.c_str(), "w");
        PEM_write_PUBKEY(out, m_key);
        fclose(out);
    }
    ~SigningKey() { EVP_PKEY_free(m_key); }

    // The "<installer>.sig" text for these installer bytes at this version.
    std::string signatureFile(const std::string& installer, const std::string& version) const
    {
        unsigned char digest[32];
        unsigned int length = 0;
        EVP_Digest(installer.data(), installer.size(), digest, &length, EVP_sha256(), nullptr);
        const std::string statement =
            "com.brevanto.update\nversion " + version + "\nsha256 " + hex(digest, length) + "\n";
        unsigned char signature[64];
        size_t size = sizeof signature;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(ctx, signature, &size, reinterpret_cast<const unsigned char*>(statement.data()),
                       statement.size());
        EVP_MD_CTX_free(ctx);
        return "version " + version + "\nsignature " + hex(signature, size) + "\n";
    }

private:
    EVP_PKEY* m_key;
};

TEST(UpdateVerifier, TheSignatureBindsTheInstallerAndAVersionNewerThanTheHelper)
{
    bvTest::TempDir dir("bvupdate");
    const SigningKey key(dir / "pub.pem");
    const std::string installer = "#!/bin/sh\necho installing\n";
    struct Row
    {
        const char* name;
        std::string signedVersion;
        std::string claimedVersion;  // what the signature file says
        std::string installedBytes;  // what lies there when checked
        bool accepted;
    };
    const Row rows[] = {
        {"a newer version", "3.10.0", "3.10.0", installer, true},
        {"a newer point release", "3.9.666", "3.9.666", installer, true},
        {"the running version", "3.9.665", "3.9.665", installer, false},
        {"an older version", "3.9.600", "3.9.600", installer, false},
        {"a version changed after signing", "3.9.600", "4.0.0", installer, false},
        {"an installer changed after signing", "3.10.0", "3.10.0", installer + "rm -rf /\n", false},
        {"not a version", "3.x", "3.x", installer, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path folder = dir / "in";
        fs::remove_all(folder);
        fs::create_directories(folder);
        bvTest::writeFile(folder / "installer", row.installedBytes);
        std::string signature = key.signatureFile(installer, row.signedVersion);
        signature.replace(0, signature.find('\n'), "version " + row.claimedVersion);
        bvTest::writeFile(folder / "installer.sig", signature);

        fs::path staged;
        std::string reason;
        const bool accepted =
            bvVPN::UpdateVerifier(dir / "pub.pem", dir / "staging", "3.9.665").stageAndVerify(folder / "installer", staged, reason);
        EXPECT_EQ(row.accepted, accepted) << reason;
        if (accepted) EXPECT_EQ(row.installedBytes, bvTest::readFile(staged));
    }
}

// Staging as another user: needs root to take that user's rights.
class UpdateStagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to open files as another user";
        caller.uid = 61601;
        caller.gid = 61601;
        caller.pid = ::getpid();
        ::chmod(dir.path().c_str(), 0755);
        home = dir / "home";
        fs::create_directories(home);
        ::chown(home.c_str(), caller.uid, caller.gid);
        ::chmod(home.c_str(), 0700);  // only the caller may look inside
        installer = userFile("installer", "#!/bin/sh\n", 0755);
        userFile("installer.sig", "version 4.0.0\nsignature 00\n", 0644);
        config = userFile("update.config", "channel=beta\n", 0644);
    }

    fs::path userFile(const std::string& name, const std::string& contents, mode_t mode)
    {
        const fs::path file = home / name;
        bvTest::writeFile(file, contents);
        ::chmod(file.c_str(), mode);
        ::lchown(file.c_str(), caller.uid, caller.gid);
        return file;
    }

    bvTest::TempDir dir{"bvstager"};
    bvIPC::PeerCredentials caller;
    fs::path home;
    fs::path installer;
    fs::path config;
};

TEST_F(UpdateStagerTest, CopiesWhatTheCallerMayReadUnderFixedNamesIntoThePrivateFolder)
{
    const bvVPN::UpdateStager stager(dir / "staging");
    bvVPN::UpdateStager::Staged staged;
    std::string reason;
    ASSERT_TRUE(stager.stage(caller, installer, config, staged, reason)) << reason;
    EXPECT_EQ(dir / "staging" / "installer", staged.installer);
    EXPECT_EQ(dir / "staging" / "installer.config", staged.configFile);
    struct Row
    {
        fs::path file;
        std::string contents;
        mode_t mode;
    };
    for (const Row& row : {Row{staged.installer, "#!/bin/sh\n", 0700},
                           Row{staged.installer.native() + ".sig", "version 4.0.0\nsignature 00\n", 0600},
                           Row{staged.configFile, "channel=beta\n", 0600}}) {
        struct stat st {};
        ASSERT_EQ(0, ::lstat(row.file.c_str(), &st)) << row.file;
        EXPECT_EQ(row.mode, st.st_mode & 07777) << row.file;
        EXPECT_EQ(0u, st.st_uid) << row.file;
        EXPECT_EQ(row.contents, bvTest::readFile(row.file));
    }
    struct stat folder {};
    ASSERT_EQ(0, ::stat((dir / "staging").c_str(), &folder));
    EXPECT_EQ(0700u, folder.st_mode & 07777);
}

TEST_F(UpdateStagerTest, RefusesWhatTheCallerCouldNotUseAndNamesNoPath)
{
    const fs::path rootOnly = dir / "root-secret";
    bvTest::writeFile(rootOnly, "root only\n");
    ::chmod(rootOnly.c_str(), 0600);
    const fs::path link = home / "link-config";
    fs::create_symlink(config, link);
    ::lchown(link.c_str(), caller.uid, caller.gid);
    const fs::path fifo = home / "fifo-config";
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0644));
    ::chown(fifo.c_str(), caller.uid, caller.gid);
    const fs::path big = userFile("big-config", std::string(bvVPN::UpdateStager::kMaxConfigBytes + 1, 'b'), 0644);
    const fs::path unsigned_ = userFile("unsigned-installer", "#!/bin/sh\n", 0755);

    struct Row
    {
        const char* name;
        fs::path installer;
        fs::path config;
        const char* reason;
    };
    const Row rows[] = {
        {"a root-only configuration", installer, rootOnly, "the configuration cannot be used: the user who asked may not read it"},
        {"a configuration reached through a link", installer, link, "the configuration cannot be used: it is reached through a link"},
        {"a configuration that is a pipe", installer, fifo, "the configuration is not a regular file"},
        {"a configuration over the size limit", installer, big, "the configuration is larger than"},
        {"an installer without a signature", unsigned_, config, "the signature cannot be used: it does not exist"},
        {"a relative path", "home/installer", config, "absolute paths"},
    };
    const bvVPN::UpdateStager stager(dir / "staging");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bvVPN::UpdateStager::Staged staged;
        std::string reason;
        EXPECT_FALSE(stager.stage(caller, row.installer, row.config, staged, reason));
        EXPECT_NE(std::string::npos, reason.find(row.reason)) << reason;
        EXPECT_EQ(std::string::npos, reason.find(dir.path().native())) << reason;
    }
}

}  // namespace
