/*
 * Tests saving and restoring the accounts file. A save without settings, or with an empty pass
 * phrase, writes the plain document; the fixture settings write an encrypted one. A file that
 * cannot be read is moved aside under a time-stamped name and the caller's pointer kept. The older
 * single-account form is read and rewritten as a container on the next save. Further tests cover
 * the results for various document shapes, the single-account overloads, file permissions and
 * planted links. Two tests check that a save failing part-way, under a per-file size limit in a
 * child process or on a full tmpfs, leaves the previous file and no temporary file.
 */
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "account/serialization/bvACCSaveRestore.h"
#include "tests/components/io/bvIOIndependentCipher.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"

using namespace bvACC;
using bvACC::VPN::Account;
using bvACC::VPN::AccountPtr;
using bvACC::VPN::AccountsContainer;
using bvACC::VPN::AccountsContainerPtr;
namespace fs = boost::filesystem;

namespace {

// Fixture settings; never the built-in ones.
StoreSettings fixtureSettings()
{
    StoreSettings settings;
    settings.passPhrase = "fixture pass phrase for the account file tests!";
    settings.wrapping = {4099, 65537};
    return settings;
}

// Logged once at INFO when a restore meets the older single-account form.
const char kOldFormWarning[] = "Old accounts info file detected. It will be updated to new version on next save.";

// One account S1 / D1 / US with empty token and password, the latest one.
const std::string kExampleDocument =
    "msg com.brevanto.account.vpn.account_container\n{\n\"\" 1\nsub\n{\n\"\" 1\n\"\" S1\n"
    "sub\n{\nsub\n{\nsub\n{\n\"\" \"\"\n}\n}\n"
    "sub\n{\nsub\n{\nsub\n{\n\"\" D1\n}\n}\nsub\n{\nsub\n{\n\"\" \"\"\n}\n}\n}\n"
    "sub\n{\nsub\n{\n\"\" S1\n}\n}\n"
    "sub\n{\nsub\n{\n\"\" US\n}\n}\n}\n}\n}\n";

// The same account alone, as files of the older form hold it.
const std::string kOldFormDocument =
    "msg com.brevanto.account.vpn.account\n{\n\"\" 1\nsub\n"
    "{\nsub\n{\nsub\n{\n\"\" tok\n}\n}\n"
    "sub\n{\nsub\n{\nsub\n{\n\"\" D1\n}\n}\nsub\n{\nsub\n{\n\"\" pw\n}\n}\n}\n"
    "sub\n{\nsub\n{\n\"\" S1\n}\n}\n"
    "sub\n{\nsub\n{\n\"\" US\n}\n}\n}\n}\n";

AccountPtr makeAccount(const std::string& subscriber, const std::string& token = "token")
{
    return boost::make_shared<Account>(APIToken(token), Device(DeviceID("dev-" + subscriber), Password("pw")),
                                       SubscriberID(subscriber), RegionCountryCode("US"));
}

// Each account in turn becomes the latest, so the latest is "subscriber-<n-1>"; zero accounts
// gives an empty container.
AccountsContainer makeContainer(int accounts)
{
    AccountsContainer container;
    for (int i = 0; i < accounts; ++i) container.setLatestLoggedIn(makeAccount("subscriber-" + std::to_string(i)));
    return container;
}

// Encrypts with AesDoEncrypt directly to build an encrypted file in the older form. length goes in
// as the plain size and its updated value sizes the result. A null result gives an empty string.
std::string encrypt(const std::string& plain, const StoreSettings& settings)
{
    std::string data = plain;
    int length = static_cast<int>(data.size());
    auto out = AesDoEncrypt(reinterpret_cast<const unsigned char*>(settings.passPhrase.c_str()),
                            reinterpret_cast<unsigned char*>(&data[0]), &length, settings.wrapping);
    return out ? std::string(reinterpret_cast<const char*>(out.get()), length) : std::string();
}

// lstat reports a link's own mode, not its target's. The mask keeps the permission and special
// bits, and 0 means the path could not be examined.
mode_t modeOf(const fs::path& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// The files in a folder other than the ones named.
std::vector<std::string> otherFiles(const fs::path& folder, const std::vector<std::string>& known)
{
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
    }
    return others;
}

// Compares the size, the latest account, and the lookups of "subscriber-0" to "subscriber-199". An
// id absent from both containers yields equal new accounts, so containers of up to 200 accounts
// are fully covered. The const_casts are there because getAccount is called through non-const
// references.
void expectSameAccounts(const AccountsContainer& expected, const AccountsContainer& actual)
{
    EXPECT_EQ(expected.size(), actual.size());
    EXPECT_EQ(*expected.getLatestLoggedIn(), *actual.getLatestLoggedIn());
    AccountsContainer& e = const_cast<AccountsContainer&>(expected);
    AccountsContainer& a = const_cast<AccountsContainer&>(actual);
    for (int i = 0; i < 200; ++i) {
        const SubscriberID id("subscriber-" + std::to_string(i));
        EXPECT_EQ(*e.getAccount(id), *a.getAccount(id)) << id.toString();
    }
}

}  // namespace

TEST(AccountFile, PlainFileIsTheExampleDocumentByteForByte)
{
    bvTest::TempDir dir;
    const std::string path = (dir / "account_info.bv").string();
    AccountsContainer container;
    container.setLatestLoggedIn(boost::make_shared<Account>(
        APIToken(), Device(DeviceID("D1"), Password()), SubscriberID("S1"), RegionCountryCode("US")));

    // With no settings given, the file is the plain document: 201 bytes here.
    ASSERT_TRUE(save(container, path));
    const std::string written = bvTest::readFile(path);
    EXPECT_EQ(201u, written.size());
    EXPECT_EQ(kExampleDocument, written);

    AccountsContainerPtr restored;
    ASSERT_TRUE(restore(restored, path));
    ASSERT_TRUE(restored);
    EXPECT_EQ(1u, restored->size());
    EXPECT_EQ(*container.getLatestLoggedIn(), *restored->getLatestLoggedIn());
}

TEST(AccountFile, EncryptedFileMatchesAnIndependentEncryptionOfTheDocument)
{
    bvTest::TempDir dir;
    const std::string path = (dir / "account_info.bv").string();
    AccountsContainer container;
    container.setLatestLoggedIn(boost::make_shared<Account>(
        APIToken(), Device(DeviceID("D1"), Password()), SubscriberID("S1"), RegionCountryCode("US")));
    const StoreSettings settings = fixtureSettings();

    ASSERT_TRUE(save(container, path, settings));
    const std::string written = bvTest::readFile(path);
    // The fixture settings turn the 201-byte document into 208 bytes, which must equal an
    // independent encryption of the same document. The subscriber text must not appear in the
    // clear.
    EXPECT_EQ(208u, written.size());
    EXPECT_EQ(bvTest::encryptIndependently(dir, settings.passPhrase, settings.wrapping, kExampleDocument), written);
    EXPECT_EQ(std::string::npos, written.find("S1"));
}

TEST(AccountFile, SaveAndRestoreKeepEveryAccountAndTheLatest)
{
    bvTest::TempDir dir;
    const std::string path = (dir / "account_info.bv").string();
    // The same path is reused, so each save replaces the previous count's file, starting with an
    // empty container.
    for (int count : {0, 1, 3, 100}) {
        SCOPED_TRACE(count);
        const AccountsContainer container = makeContainer(count);
        ASSERT_TRUE(save(container, path, fixtureSettings()));
        AccountsContainerPtr restored;
        ASSERT_TRUE(restore(restored, path, fixtureSettings()));
        ASSERT_TRUE(restored);
        expectSameAccounts(container, *restored);
    }
}

TEST(AccountFile, UnreadableFileFailsLeavesTheContainerAndIsKeptAside)
{
    const StoreSettings settings = fixtureSettings();
    StoreSettings wrongPassPhrase = settings;
    wrongPassPhrase.passPhrase += "x";
    StoreSettings otherWrapping = settings;
    // Only the wrapping's leadingFactor differs, which alone must make the file unreadable.
    otherWrapping.wrapping.leadingFactor += 1;
    StoreSettings plain = settings;
    plain.passPhrase.clear();

    struct Case
    {
        const char* what;
        std::function<void(const std::string& path)> damage;
        StoreSettings readWith;
    };
    // Each case saves three accounts with the fixture settings, optionally damages or replaces the
    // file, and then restores with readWith. The last case overwrites the encrypted file with the
    // plain example and reads it with a pass phrase.
    const std::vector<Case> cases = {
        {"wrong pass phrase", [](const std::string&) {}, wrongPassPhrase},
        {"other wrapping factors", [](const std::string&) {}, otherWrapping},
        {"last byte damaged",
         [](const std::string& path) {
             std::string bytes = bvTest::readFile(path);
             bytes.back() ^= 0x20;
             bvTest::writeFile(path, bytes);
         },
         settings},
        {"truncated",
         [](const std::string& path) { bvTest::writeFile(path, bvTest::readFile(path).substr(0, 100)); }, settings},
        {"encrypted file read as plain text", [](const std::string&) {}, plain},
        {"plain file read with a pass phrase",
         [](const std::string& path) { bvTest::writeFile(path, kExampleDocument); }, settings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bvTest::TempDir dir;
        const std::string path = (dir / "account_info.bv").string();
        ASSERT_TRUE(save(makeContainer(3), path, settings));
        c.damage(path);
        const std::string original = bvTest::readFile(path);

        const AccountsContainerPtr before = boost::make_shared<AccountsContainer>(makeContainer(1));
        AccountsContainerPtr accounts = before;
        bvTest::LogCapture log;
        // A failed restore must leave the caller's pointer, and the one-account container behind
        // it, unchanged.
        EXPECT_FALSE(restore(accounts, path, c.readWith));
        EXPECT_EQ(before, accounts);
        EXPECT_EQ(1u, accounts->size());

        // The file is kept, byte for byte, under a time-stamped name.
        EXPECT_FALSE(fs::exists(path));
        const auto kept = otherFiles(dir.path(), {});
        ASSERT_EQ(1u, kept.size());
        // The kept name starts with the original name plus ".unreadable-", and a WARN line in the
        // account log names it exactly once.
        EXPECT_EQ(0u, kept[0].find("account_info.bv.unreadable-"));
        EXPECT_EQ(original, bvTest::readFile(dir / kept[0]));
        EXPECT_EQ(1u, log.count("account", "WARN", kept[0])) << log.dump();

        // A new save does not touch the kept copy.
        ASSERT_TRUE(save(makeContainer(2), path, c.readWith));
        EXPECT_EQ(original, bvTest::readFile(dir / kept[0]));
    }
}

TEST(AccountFile, EveryUnreadableFileIsKeptUnderItsOwnName)
{
    bvTest::TempDir dir;
    const std::string path = (dir / "account_info.bv").string();
    std::vector<std::string> contents;
    // The three files fail within one second, so the kept names must differ by more than the time
    // stamp.
    for (int i = 0; i < 3; ++i) {  // within the same second: the names need a counter
        contents.push_back("damaged " + std::to_string(i));
        bvTest::writeFile(path, contents.back());
        AccountsContainerPtr accounts;
        EXPECT_FALSE(restore(accounts, path, fixtureSettings()));
    }
    std::vector<std::string> kept;
    for (const auto& name : otherFiles(dir.path(), {})) kept.push_back(bvTest::readFile(dir / name));
    // Sorted because directory iteration order is unspecified; the contents "damaged 0" to
    // "damaged 2" are already in sorted order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(contents, kept);
}

TEST(AccountFile, SaveKeepsAnUnreadableFileItWouldReplace)
{
    bvTest::TempDir dir;
    const std::string path = (dir / "account_info.bv").string();
    StoreSettings before = fixtureSettings();
    before.passPhrase = "the pass phrase of an earlier configuration";
    ASSERT_TRUE(save(makeContainer(3), path, before));
    const std::string original = bvTest::readFile(path);

    bvTest::LogCapture log;
    // The existing file was written with another pass phrase, so save keeps it aside with a
    // "cannot be read" warning before writing the new one.
    ASSERT_TRUE(save(makeContainer(1), path, fixtureSettings()));
    const auto kept = otherFiles(dir.path(), {"account_info.bv"});
    ASSERT_EQ(1u, kept.size());
    EXPECT_EQ(original, bvTest::readFile(dir / kept[0]));
    EXPECT_TRUE(log.contains("account", "WARN", "cannot be read"));

    AccountsContainerPtr recovered;
    // The kept copy is still a complete file that the earlier pass phrase restores in full.
    ASSERT_TRUE(restore(recovered, (dir / kept[0]).string(), before));
    expectSameAccounts(makeContainer(3), *recovered);
}

TEST(AccountFile, OlderSingleAccountFileIsReadAndUpgradedOnTheNextSave)
{
    for (const bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted ? "encrypted" : "plain");
        bvTest::TempDir dir;
        const std::string path = (dir / "account_info.bv").string();
        StoreSettings settings = fixtureSettings();
        if (!encrypted) settings.passPhrase.clear();
        // The encrypted variant uses the fixture pass phrase on the older document; the plain
        // variant writes it as it is.
        bvTest::writeFile(path, encrypted ? encrypt(kOldFormDocument, settings) : kOldFormDocument);

        bvTest::LogCapture log;
        AccountsContainerPtr accounts;
        ASSERT_TRUE(restore(accounts, path, settings));
        ASSERT_TRUE(accounts);
        EXPECT_EQ(1u, accounts->size());
        const Account expected(APIToken("tok"), Device(DeviceID("D1"), Password("pw")), SubscriberID("S1"),
                               RegionCountryCode("US"));
        EXPECT_EQ(expected, *accounts->getLatestLoggedIn());
        EXPECT_EQ(expected, *accounts->getAccount(SubscriberID("S1")));
        EXPECT_EQ(1u, log.count("account", "INFO", kOldFormWarning));

        ASSERT_TRUE(save(*accounts, path, settings));
        AccountsContainerPtr again;
        log.clear();
        ASSERT_TRUE(restore(again, path, settings));
        EXPECT_EQ(expected, *again->getLatestLoggedIn());
        // After the save, the file is in the container form, so the older-form notice is no longer
        // logged.
        EXPECT_EQ(0u, log.count("account", "INFO", kOldFormWarning));
        if (!encrypted) {
            EXPECT_EQ(0u, bvTest::readFile(path).find("msg com.brevanto.account.vpn.account_container\n"));
        }
    }
}

TEST(AccountFile, DocumentShapesAndTheirResults)
{
    const std::string emptyOldAccount =
        "msg com.brevanto.account.vpn.account\n{\n\"\" 1\nsub\n{\nsub\n{\nsub\n{\n\"\" \"\"\n}\n}\n"
        "sub\n{\nsub\n{\nsub\n{\n\"\" \"\"\n}\n}\nsub\n{\nsub\n{\n\"\" \"\"\n}\n}\n}\n"
        "sub\n{\nsub\n{\n\"\" \"\"\n}\n}\nsub\n{\nsub\n{\n\"\" \"\"\n}\n}\n}\n}\n";
    const std::string onlyAToken = "msg com.brevanto.account.api_token\n{\n\"\" 1\nsub\n{\nsub\n{\n\"\" t\n}\n}\n}\n";
    // In the example part, the number before the first "sub" is followed by another value, not
    // "sub { sub", so find lands in the appended older account. The replace turns that account's
    // leading "\"\" 1" into "\"\" 2".
    std::string containerThenAccount = kExampleDocument + kOldFormDocument;
    containerThenAccount.replace(containerThenAccount.find("\"\" 1\nsub\n{\nsub"), 4, "\"\" 2");

    struct Case
    {
        const char* what;
        std::string document;
        bool result;
        bool pointerEmptied;   // when false: the pointer is kept (on failure) or set (on success)
        size_t accounts;
        std::string latestToken;
    };
    // An older account with all values empty restores as an empty container, and the container
    // followed by an older account ends with that account ("tok") as latest. A document with
    // neither accounts nor a container, or an empty file, fails and nulls the pointer. A malformed
    // or truncated document fails and keeps the pointer.
    const std::vector<Case> cases = {
        {"the example", kExampleDocument, true, false, 1, ""},
        {"older form, all values empty", emptyOldAccount, true, false, 0, ""},
        {"container followed by an older account", containerThenAccount, true, false, 1, "tok"},
        {"neither accounts nor container", onlyAToken, false, true, 0, ""},
        {"empty file", "", false, true, 0, ""},
        {"not a document", "msg {", false, false, 0, ""},
        {"value missing", kExampleDocument.substr(0, kExampleDocument.find("\"\" S1")) + "}\n}\n", false, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bvTest::TempDir dir;
        const std::string path = (dir / "account_info.bv").string();
        bvTest::writeFile(path, c.document);
        const AccountsContainerPtr before = boost::make_shared<AccountsContainer>(makeContainer(5));
        AccountsContainerPtr accounts = before;
        // Restore without settings reads the plain document.
        EXPECT_EQ(c.result, restore(accounts, path));
        if (c.result) {
            ASSERT_TRUE(accounts);
            // A successful restore replaces the pointer with a new container and does not fill the
            // old one.
            EXPECT_NE(before, accounts);
            EXPECT_EQ(c.accounts, accounts->size());
            EXPECT_EQ(c.latestToken, accounts->getLatestLoggedIn()->apiToken().toString());
        } else if (c.pointerEmptied) {
            EXPECT_FALSE(accounts);
        } else {
            EXPECT_EQ(before, accounts);
        }
    }
}

TEST(AccountFile, SingleAccountOverloadsAndMissingPlaces)
{
    bvTest::TempDir dir;
    const std::string path = (dir / "account_info.bv").string();
    const AccountPtr account = makeAccount("s1");
    const std::string passPhrase = fixtureSettings().passPhrase;

    AccountPtr restoredAccount = boost::make_shared<Account>();
    const AccountPtr untouched = restoredAccount;
    bvTest::LogCapture log;
    // With no file present, the single-account restore fails, keeps the caller's pointer and logs
    // at DEBUG.
    EXPECT_FALSE(restore(restoredAccount, path, passPhrase));  // no file yet
    EXPECT_EQ(untouched, restoredAccount);
    EXPECT_TRUE(log.contains("account", "DEBUG", "There was a problem restoring accounts"));

    ASSERT_TRUE(save(*account, path, passPhrase));
    ASSERT_TRUE(restore(restoredAccount, path, passPhrase));
    EXPECT_EQ(*account, *restoredAccount);
    AccountsContainerPtr accounts;
    // A file saved from one account restores as a container holding it under its subscriber.
    ASSERT_TRUE(restore(accounts, path, passPhrase));
    EXPECT_EQ(1u, accounts->size());
    EXPECT_EQ(*account, *accounts->getAccount(SubscriberID("s1")));

    // A container without a latest account gives a new empty account.
    ASSERT_TRUE(save(makeContainer(0), path, passPhrase));
    ASSERT_TRUE(restore(restoredAccount, path, passPhrase));
    EXPECT_EQ(Account(), *restoredAccount);

    // Saving into a folder that does not exist fails, and save does not create the folder.
    EXPECT_FALSE(save(makeContainer(1), (dir / "missing" / "account_info.bv").string(), passPhrase));
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(AccountFile, FileIsPrivateAndLinksAreNotFollowed)
{
    bvTest::TempDir dir;
    const fs::path folder = dir / "store";
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0755);
    const fs::path path = folder / "account_info.bv";
    const StoreSettings settings = fixtureSettings();

    ::umask(022);
    ASSERT_TRUE(save(makeContainer(2), path.string(), settings));
    EXPECT_EQ(0600u, modeOf(path));
    EXPECT_EQ(0700u, modeOf(folder));
    ASSERT_TRUE(save(makeContainer(3), path.string(), settings));  // replacing keeps it private
    EXPECT_EQ(0600u, modeOf(path));
    // Replacing the file leaves no temporary file next to it.
    EXPECT_TRUE(otherFiles(folder, {"account_info.bv"}).empty());

    // A link planted at the file's place is replaced, never written through, and
    // never read through.
    const fs::path victim = dir / "victim";
    bvTest::writeFile(victim, "precious");
    fs::remove(path);
    fs::create_symlink(victim, path);
    AccountsContainerPtr accounts;
    // Restore does not read through the link and leaves it in place rather than moving it aside.
    EXPECT_FALSE(restore(accounts, path.string(), settings));
    EXPECT_TRUE(fs::is_symlink(path));
    // Save replaces the link with a regular file, and the link's target keeps its content.
    ASSERT_TRUE(save(makeContainer(1), path.string(), settings));
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ("precious", bvTest::readFile(victim));
    ASSERT_TRUE(restore(accounts, path.string(), settings));
    EXPECT_EQ(1u, accounts->size());
}

// A save that fails half-way (the child may write only a few bytes per file)
// leaves the previous file byte for byte and no temporary file.
TEST(AccountFile, SaveFailingHalfWayLeavesThePreviousFile)
{
    bvTest::TempDir dir;
    const std::string path = (dir / "account_info.bv").string();
    ASSERT_TRUE(save(makeContainer(2), path, fixtureSettings()));
    const std::string previous = bvTest::readFile(path);

    // The child saves 100 accounts to path while each file may hold at most 1024 bytes; timeout
    // bounds its run to 60 s. Exit status 3 means its save failed.
    const std::string command = std::string("timeout 60 ") + BV_TEST_SAVE_CHILD + " " + path + " 100 1024";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(3, WEXITSTATUS(status)) << "the child's save should have failed";

    // The earlier two-account file must still restore in full after the child's failed save.
    EXPECT_EQ(previous, bvTest::readFile(path));
    EXPECT_TRUE(otherFiles(dir.path(), {"account_info.bv"}).empty());
    AccountsContainerPtr accounts;
    ASSERT_TRUE(restore(accounts, path, fixtureSettings()));
    expectSameAccounts(makeContainer(2), *accounts);
}

TEST(AccountFile, SaveOnAFullFileSystemLeavesThePreviousFile)
{
    BV_REQUIRE_ROOT("mounting a small tmpfs");
    bvTest::TempDir dir;
    const fs::path mountPoint = dir / "small";
    fs::create_directory(mountPoint);
    // A 64 KiB tmpfs with mode 0700, which only root can mount.
    ASSERT_EQ(0, ::mount("bvtest", mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700"))
        << std::strerror(errno);
    // Detaches the mount when the test leaves, including through a failed assertion that returns
    // early.
    struct Unmount
    {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mountPoint};

    const std::string path = (mountPoint / "account_info.bv").string();
    ASSERT_TRUE(save(makeContainer(2), path, fixtureSettings()));
    const std::string previous = bvTest::readFile(path);
    // Fill what is left but a little, then save something much larger.
    {
        std::ofstream filler((mountPoint / "filler").string(), std::ios::binary);
        const std::string block(4096, 'f');
        // Writes 4096-byte blocks until the stream fails, which is when the file system is full.
        while (filler.write(block.data(), block.size())) {
        }
    }
    // Shrinking the filler frees 8192 bytes, room the 100-account save is expected to exceed.
    fs::resize_file(mountPoint / "filler", fs::file_size(mountPoint / "filler") - 8192);

    EXPECT_FALSE(save(makeContainer(100), path, fixtureSettings()));
    EXPECT_EQ(previous, bvTest::readFile(path));
    // No temporary file is left beside the kept file and the filler.
    EXPECT_TRUE(otherFiles(mountPoint, {"account_info.bv", "filler"}).empty());
}
