// The application frame as the programs start it: the client identity reaches
// the web API's wire, the log starts with its banner, and a crash leaves a note.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "application/bvAPPClientIdentity.h"
#include "application/bvAPPVPNApplication.h"
#include "components/api/bvAPIEndpoint.h"
#include "components/ipc/bvIPCProcess.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/fixtures/bvTestCertificateAuthority.h"
#include "tests/fixtures/bvTestMockWebApi.h"
#include "tests/support/bvTestEnvironment.h"
#include "tests/support/bvTestTempDir.h"

namespace {

namespace fs = boost::filesystem;
using bvTest::MockWebApi;

// The helper program comes from the build; each crash row runs it with the temporary folder and a
// mode word from the table, and then looks in that folder's CrashLogs.
const char* const kCrashChild = BV_TEST_CRASH_CHILD;

// The client's folders, all below one temporary folder, with no log
// configuration file in place.
bvAI::AppInfo clientInfo(const bvTest::TempDir& home)
{
    // These values feed the expectations below: "bv0212" must come back as BV-Client-Type,
    // "3.9.665" must appear in the log's Starting line, and the log file is expected under the
    // display name.
    bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
    // The user's cache, support and desktop paths all point into the temporary folder, so each
    // test writes its log and crash folder there.
    info.overridePath(bvAI::kUserCachePath, home / "Caches");
    info.overridePath(bvAI::kApplicationCachePath, home / "Caches/com.brevanto.bv0212");
    info.overridePath(bvAI::kUserDesktopPath, home / "Desktop");
    info.overridePath(bvAI::kUserApplicationSupportPath, home / "Support");
    // Only Caches is made here; the banner test expects the frame to create Caches/CrashLogs
    // itself.
    fs::create_directories(home / "Caches");
    return info;
}

// The headers of one call the client makes after start-up, as the mock saw them.
bvTest::HeaderList headersOfOneCall()
{
    // Static, so the authority is built only once; its certificate is registered as the API's root
    // on every call so the client accepts the mock's TLS.
    static bvTest::CertificateAuthority authority("Brevanto Frame Test CA");
    bvNET::CertificateManager::instance().addCertificate(bvAPI::rootCertificateName(), authority.certificateFile());
    MockWebApi mock(&authority);
    bvAPITest::ScopedAPIHost host(mock.host());
    mock.setReply("/v2/test_echo", MockWebApi::success("{\"value\":\"v\"}"));
    auto request = boost::make_shared<bvAPITest::EchoRequest>();
    request->perform();
    EXPECT_EQ(bvAPI::kStatusSuccess, request->status());
    const std::vector<MockWebApi::Call> calls = mock.calls();
    // Any number of calls other than one gives an empty list, so the caller's comparison fails
    // instead of checking some other call's headers.
    return calls.size() == 1 ? calls[0].headers : bvTest::HeaderList();
}

TEST(ApplicationFrame, StartUpPutsOneClientIdentityOnTheWire)
{
    bvAPP::ClientIdentity custom;
    custom.productionAPIKey = std::string(64, 'C');
    custom.productHeader = "BV-Product-Test";
    custom.productionProduct = "custom-product";
    custom.platform = "linux-x86-64";

    struct Row
    {
        const char* what;
        const char* staging;  // BV_STAGING, null for unset
        bvAPP::ClientIdentity identity;
        std::string key, productHeader, product, platform;
    };
    const bvAPP::ClientIdentity defaults;
    // The empty BV_STAGING row checks that a variable set to "" still selects the staging key and
    // the "-staging" product. Only an unset variable gives the production defaults.
    const Row rows[] = {
        {"built-in production", nullptr, defaults, bvAPP::ClientIdentity::kBuiltInProductionKey, "BV-Product-ID",
         "bv0212-desktop", "mac-x86-32"},
        {"built-in staging, BV_STAGING empty", "", defaults, bvAPP::ClientIdentity::kBuiltInStagingKey,
         "BV-Product-ID", "bv0212-desktop-staging", "mac-x86-32"},
        {"settings of its own", nullptr, custom, std::string(64, 'C'), "BV-Product-Test", "custom-product",
         "linux-x86-64"},
    };
    for (const Row& row : rows) {
        bvTest::TempDir home("bvapp-frame");
        bvTest::ScopedEnvironment staging("BV_STAGING", row.staging);
        bvAI::AppInfo info = clientInfo(home);
        // The frame must be built before the call, because the headers should show the identity
        // that start-up put in place.
        bvAPP::VPN::Application frame(info, row.identity);

        const bvTest::HeaderList headers = headersOfOneCall();
        bvTest::HeaderList identity;
        // Keeps only the identity headers. Matching any name with "Product" in it catches both
        // "BV-Product-ID" and the custom "BV-Product-Test", so an unexpected product header still
        // shows up as a difference.
        for (const auto& header : headers)
            if (header.first.find("Product") != std::string::npos || header.first == "BV-Client-API-Key" ||
                header.first == "BV-Platform-ID" || header.first == "BV-Client-Type")
                identity.push_back(header);
        // Both lists are sorted so the order on the wire does not matter; a missing, extra or
        // changed identity header still breaks the equality.
        std::sort(identity.begin(), identity.end());
        bvTest::HeaderList expected{{"BV-Client-API-Key", row.key},
                                    {"BV-Client-Type", "bv0212"},
                                    {"BV-Platform-ID", row.platform},
                                    {row.productHeader, row.product}};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, identity) << row.what;
    }
}

TEST(ApplicationFrame, TheLogStartsWithTheBanner)
{
    bvTest::TempDir home("bvapp-frame");
    bvAI::AppInfo info = clientInfo(home);
    bvAPP::VPN::Application frame(info);

    std::ifstream log((home / "Caches/Brevanto VPN.log").string());
    std::string first, second;
    // Both lines must be read. The first carries the 64 '=' banner after the level and logger, and
    // the second the start with the version.
    ASSERT_TRUE(std::getline(log, first) && std::getline(log, second));
    const std::string banner(64, '=');
    EXPECT_NE(std::string::npos, first.find(" INFO application - " + banner)) << first;
    EXPECT_NE(std::string::npos, second.find(" INFO application - Starting 3.9.665")) << second;
    EXPECT_TRUE(fs::is_directory(home / "Caches/CrashLogs"));
}

TEST(ApplicationFrame, AFatalSignalLeavesACrashNoteAndStillEndsTheProcess)
{
    struct Row
    {
        const char* how;
        int signal;  // 0: a normal exit, no note
        const char* text;
    };
    const Row rows[] = {
        {"raise-segv", SIGSEGV, "Crashed: signal 11 (SIGSEGV)"},
        {"fault", SIGSEGV, "Crashed: signal 11 (SIGSEGV)"},
        {"abort", SIGABRT, "Crashed: signal 6 (SIGABRT)"},
        // A handler for an overflowed stack can only run on a stack of its own.
        {"overflow", SIGSEGV, "Crashed: signal 11 (SIGSEGV)"},
        {"overflow-thread", SIGSEGV, "Crashed: signal 11 (SIGSEGV)"},
        {"overflow-pool", SIGSEGV, "Crashed: signal 11 (SIGSEGV)"},
        {"exit", 0, nullptr},
    };
    for (const Row& row : rows) {
        bvTest::TempDir home("bvapp-crash");
        // A fresh folder for each row, so a note left by an earlier row cannot be counted.
        bvIPC::Process child(kCrashChild, {home.path().string(), row.how});
        child.launch();
        const int pid = child.id();
        ASSERT_NE(bvIPC::Process::kInvalidId, pid) << row.how;
        child.wait();
        const int status = child.waitStatus();

        std::vector<fs::path> notes;
        // directory_iterator throws when CrashLogs is missing, so even the clean "exit" row needs
        // the child to have made that folder.
        for (fs::directory_iterator it(home / "CrashLogs"), end; it != end; ++it) notes.push_back(it->path());
        if (row.signal == 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << row.how << ": " << status;
            EXPECT_TRUE(notes.empty()) << row.how;
            continue;
        }
        // Writing the note must not swallow the signal: the wait status has to show death by the
        // row's own signal.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.signal) << row.how << ": " << status;
        ASSERT_EQ(1u, notes.size()) << row.how;
        const std::string name = notes[0].filename().string();
        EXPECT_EQ(0u, name.find("Brevanto VPN-")) << name;
        // The pid ties the note to the process; for pid 4242 the name must contain "-4242.crash".
        EXPECT_NE(std::string::npos, name.find("-" + std::to_string(pid) + ".crash")) << name;
        const std::string note = bvTest::readFile(notes[0]);
        // Position 0, so the note must begin with the crash line and not merely contain it.
        EXPECT_EQ(0u, note.find(row.text)) << note;
        EXPECT_NE(std::string::npos, note.find("Process: " + std::to_string(pid) + "\n")) << note;
        EXPECT_NE(std::string::npos, note.find("Backtrace:\n")) << note;
        // Addresses and paths of a crashed process are its owner's business.
        struct stat info {};
        ASSERT_EQ(0, ::lstat(notes[0].c_str(), &info));
        EXPECT_EQ(0600u, info.st_mode & 07777) << row.how;
    }
}

}  // namespace
