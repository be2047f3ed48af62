// The troubleshooting archive, read back with minizip's own unzip API.
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <QTest>
#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include "components/core/bvAIAppInfo.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/menu/bvUIMenuTestFixture.h"
#include "tests/ui/platform/bvUIExternalOpenerTestSupport.h"

namespace fs = boost::filesystem;
using bvUITest::MenuFixture;

namespace {

// One entry as read back: its stored name, the compression method from its header, and the bytes
// it unpacks to.
struct Entry
{
    std::string name;
    int method;
    std::string bytes;
};

// Returns no entries when the archive cannot be opened, and stops at the first entry whose header
// cannot be read. An entry whose data cannot be opened is still listed, with empty bytes, so the
// size checks in the tests catch it.
std::vector<Entry> readArchive(const fs::path& archive)
{
    std::vector<Entry> entries;
    unzFile zip = unzOpen(archive.c_str());
    if (!zip)
        return entries;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info info;
        char name[512];
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        Entry entry{name, static_cast<int>(info.compression_method), std::string()};
        if (unzOpenCurrentFile(zip) == UNZ_OK) {
            char buffer[1000];
            int read = 0;
            // Reads in chunks of up to 1000 bytes until the data ends; a negative error result
            // also ends the loop.
            while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
                entry.bytes.append(buffer, read);
            unzCloseCurrentFile(zip);
        }
        entries.push_back(entry);
    }
    unzClose(zip);
    return entries;
}

// Bytes that change from one to the next, so a dropped, repeated or shifted chunk shows in the
// comparison. Each byte steps by 7, and the `i / 251` term adds one more every 251 bytes: byte 1
// is 7, byte 251 is (1757 + 1) & 0xff = 222.
std::string patterned(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

void write(const fs::path& file, const std::string& bytes)
{
    // Binary mode writes the bytes unchanged, and the temporary stream truncates the file and
    // closes at the end of the statement, so the file is complete before the code under test reads
    // it.
    std::ofstream(file.string(), std::ios::binary) << bytes;
}

class TroubleshootingLogsTest : public MenuFixture
{
protected:
    // The default app info is saved here and restored in the destructor, so the cache paths that
    // point into this test's folder never outlive the test.
    TroubleshootingLogsTest() : saved(bvAI::AppInfo::Default())
    {
        bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
        info.overridePath(bvAI::kUserCachePath, cache);
        info.overridePath(bvAI::kUserCrashLogsPath, cache / "CrashLogs");
        // The helper's log is looked for here, not where a helper of this machine writes it.
        info.overridePath(bvAI::kLocalSystemCachePath, systemCache);
        bvAI::AppInfo::setDefault(info);
        fs::create_directories(cache);
        fs::create_directories(systemCache);
    }
    ~TroubleshootingLogsTest() override { bvAI::AppInfo::setDefault(saved); }

    bvAI::AppInfo saved;
    const fs::path cache = m_dir.path() / "cache";
    const fs::path systemCache = m_dir.path() / "system-cache";
    const fs::path helperLog = systemCache / "com.brevanto.TarrokService.log";
    // The archive lies inside the troubleshooting folder, which several tests check apart from it.
    const fs::path archive = cache / "TroubleshootingLogs" / "LogFiles.zip";
};

TEST_F(TroubleshootingLogsTest, EntriesAreStoredWholeInOrder)
{
    struct Row
    {
        const char* name;
        std::size_t size;
    };
    const Row rows[] = {{"empty", 0}, {"one byte", 1}, {"exactly three buffers", 3 * 4048}, {"uneven", 10001}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path target = m_dir.path() / (std::string(row.name) + ".zip");
        // The client's file is three bytes longer, so two entries that were swapped or equal would
        // fail the comparison.
        const std::string helperBytes = patterned(row.size);
        const std::string clientBytes = patterned(row.size + 3);
        write(m_dir.path() / "helper.log", helperBytes);
        write(m_dir.path() / "client.log", clientBytes);
        // Each row writes its own target, so entries never carry over from one row to the next;
        // the second call to `addToArchive` must add its entry after the first.
        bvUI::MenuController::addToArchive(target, "com.brevanto.TarrokService.log", m_dir.path() / "helper.log");
        bvUI::MenuController::addToArchive(target, "Brevanto VPN.log", m_dir.path() / "client.log");
        const std::vector<Entry> entries = readArchive(target);
        ASSERT_EQ(2u, entries.size());
        EXPECT_EQ("com.brevanto.TarrokService.log", entries[0].name);
        EXPECT_EQ("Brevanto VPN.log", entries[1].name);
        // Method 0 in a zip header means stored without compression.
        EXPECT_EQ(0, entries[0].method);
        EXPECT_EQ(0, entries[1].method);
        EXPECT_TRUE(helperBytes == entries[0].bytes) << entries[0].bytes.size() << " bytes";
        EXPECT_TRUE(clientBytes == entries[1].bytes) << entries[1].bytes.size() << " bytes";
    }
}

// Each entry is dated with its file's modification time (local time, to the
// two seconds a zip entry can tell), not 1980.
TEST_F(TroubleshootingLogsTest, EntriesCarryTheirFilesModificationTimes)
{
    struct Row
    {
        const char* name;
        int year, month, day, hour, minute, second;
    };
    // Both seconds are even, so they survive the zip date's two-second steps exactly.
    const Row rows[] = {{"helper.log", 2024, 5, 17, 13, 45, 30}, {"client.log", 2026, 12, 31, 23, 59, 58}};
    const fs::path target = m_dir.path() / "dated.zip";
    for (const Row& row : rows) {
        std::tm local{};
        local.tm_year = row.year - 1900;
        local.tm_mon = row.month - 1;
        local.tm_mday = row.day;
        local.tm_hour = row.hour;
        local.tm_min = row.minute;
        local.tm_sec = row.second;
        // With -1, `mktime` works out daylight saving from the zone, so the time matches the local
        // time that the entry is expected to hold.
        local.tm_isdst = -1;
        write(m_dir.path() / row.name, row.name);
        // The modification time is set before the file is added, since the entry takes its date
        // from the file.
        fs::last_write_time(m_dir.path() / row.name, std::mktime(&local));
        bvUI::MenuController::addToArchive(target, row.name, m_dir.path() / row.name);
    }
    unzFile zip = unzOpen(target.c_str());
    ASSERT_TRUE(zip);
    int index = 0;
    // The `index < 2` bound keeps `rows` from being read past its end if the archive holds more
    // entries; the check after the loop catches fewer.
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK && index < 2; status = unzGoToNextFile(zip), ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(row.name);
        unz_file_info info;
        ASSERT_EQ(UNZ_OK, unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0));
        const tm_unz& date = info.tmu_date;
        EXPECT_EQ(row.year, static_cast<int>(date.tm_year));
        // The month in `tm_unz` counts from zero, as in `std::tm`.
        EXPECT_EQ(row.month, static_cast<int>(date.tm_mon) + 1);
        EXPECT_EQ(row.day, static_cast<int>(date.tm_mday));
        EXPECT_EQ(row.hour, static_cast<int>(date.tm_hour));
        EXPECT_EQ(row.minute, static_cast<int>(date.tm_min));
        EXPECT_EQ(row.second, static_cast<int>(date.tm_sec));
    }
    unzClose(zip);
    EXPECT_EQ(2, index);
}

TEST_F(TroubleshootingLogsTest, UnreadableLogAddsNoEntry)
{
    const fs::path target = m_dir.path() / "logs.zip";
    write(m_dir.path() / "client.log", "client");
    bvTest::LogCapture log;
    // A folder stands where the helper's log should be: it exists but cannot be read as a file.
    fs::create_directory(m_dir.path() / "helper.log");
    bvUI::MenuController::addToArchive(target, "com.brevanto.TarrokService.log", m_dir.path() / "helper.log");
    // A file that does not exist adds no entry either, and neither failure keeps the readable log
    // after them from being added.
    bvUI::MenuController::addToArchive(target, "Missing.log", m_dir.path() / "missing.log");
    bvUI::MenuController::addToArchive(target, "Brevanto VPN.log", m_dir.path() / "client.log");
    const std::vector<Entry> entries = readArchive(target);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("Brevanto VPN.log", entries[0].name);
    EXPECT_EQ("client", entries[0].bytes);
}

TEST_F(TroubleshootingLogsTest, EachRunStartsANewArchiveAndOpensTheFolder)
{
    write(cache / "Brevanto VPN.log", "client log\n");
    write(helperLog, "helper log\n");
    window.show();
    controller.onTroubleshootingInfo();
    // The second run must replace the first archive, not append to it, or four entries would be
    // read back.
    controller.onTroubleshootingInfo();

    // The helper's log first, then the client's, each once.
    const std::vector<Entry> entries = readArchive(archive);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("com.brevanto.TarrokService.log", entries[0].name);
    EXPECT_EQ("helper log\n", entries[0].bytes);
    EXPECT_EQ("Brevanto VPN.log", entries[1].name);
    EXPECT_EQ("client log\n", entries[1].bytes);

    // One folder is opened for each run.
    ASSERT_EQ(2, urls.opened.size());
    EXPECT_EQ(QUrl::fromLocalFile(QString::fromStdString((cache / "TroubleshootingLogs").string())), urls.opened[0]);
    // The window hides itself shortly after.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
}

TEST_F(TroubleshootingLogsTest, FolderOpensEvenWithoutLogs)
{
    // No log file is written, yet the folder is created and opened.
    controller.onTroubleshootingInfo();
    ASSERT_EQ(1, urls.opened.size());
    EXPECT_TRUE(fs::is_directory(cache / "TroubleshootingLogs"));
}

// The archive holds the user's logs: the folder and the archive are the user's
// alone, whether the folder was there before and whatever the umask.
TEST_F(TroubleshootingLogsTest, FolderAndArchiveArePrivate)
{
    // Under umask 022 a new folder would be 0755 and a new file 0644, so the expected 0700 and
    // 0600 can only come from permissions the code sets itself.
    const mode_t savedMask = ::umask(022);
    const fs::path folder = cache / "TroubleshootingLogs";
    write(cache / "Brevanto VPN.log", "client log\n");
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "folder there before" : "new folder");
        fs::remove_all(folder);
        if (existed)
            fs::create_directory(folder);
        controller.onTroubleshootingInfo();
        EXPECT_EQ(fs::perms(0700), fs::status(folder).permissions() & fs::all_all);
        EXPECT_EQ(fs::perms(0600), fs::status(archive).permissions() & fs::all_all);
    }
    ::umask(savedMask);
}

// With nothing to show the folder, the user still learns where the logs are.
TEST_F(TroubleshootingLogsTest, WithoutAFileBrowserTheUserIsToldWhereTheArchiveIs)
{
    // With no handler for file URLs the folder cannot be shown, and the notice is used instead.
    QDesktopServices::unsetUrlHandler("file");
    const std::string folder = (cache / "TroubleshootingLogs").string();
    const struct
    {
        const char* name;
        bool withLog;
        std::string place;
    } rows[] = {{"an archive", true, archive.string()}, {"no logs, the folder", false, folder}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.withLog)
            write(cache / "Brevanto VPN.log", "client log\n");
        else
            fs::remove(cache / "Brevanto VPN.log");
        controller.onTroubleshootingInfo();
        const QList<QMessageBox*> notices = bvUITest::openerNotices();
        ASSERT_EQ(1, notices.size());
        EXPECT_EQ("Your troubleshooting logs were saved in " + row.place +
                      ", but no file browser could be opened to show them.",
                  notices[0]->text().toStdString());
        // Closing the notice lets the next row find exactly one.
        bvUITest::closeOpenerNotices();
    }
}

TEST_F(TroubleshootingLogsTest, CrashReportsFolderOpensAsAFileUrl)
{
    // A folder whose name needs escaping in a URL.
    bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
    // Both the space and the '#' must be escaped in a URL, since '#' would start a fragment;
    // `toLocalFile` must give back the path unchanged.
    info.overridePath(bvAI::kUserCrashLogsPath, cache / "Crash Logs #1");
    bvAI::AppInfo::setDefault(info);
    // `invokeMethod` calls the slot by name through the meta-object and returns false when no such
    // method exists.
    ASSERT_TRUE(QMetaObject::invokeMethod(&controller, "onDiagnosticInfo"));
    ASSERT_EQ(1, urls.opened.size());
    EXPECT_TRUE(urls.opened[0].isLocalFile());
    EXPECT_EQ((cache / "Crash Logs #1").string(), urls.opened[0].toLocalFile().toStdString());
}

}  // namespace
