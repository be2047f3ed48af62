// The troubleshooting archive of the two logs and the crash-report folder.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <QString>
#include <QUrl>
#include <boost/filesystem/operations.hpp>
#include <minizip/zip.h>

#include "application/bvAPPServiceConnection.h"
#include "components/core/bvAIAppInfo.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/menu/bvUIMenuController.h"
#include "ui/platform/bvUIExternalOpener.h"

namespace bvUI {

namespace {

namespace fs = boost::filesystem;

// Not 4096: the size the copy has always read in, kept so logs are cut the same way.
const std::size_t kCopyBufferSize = 4048;

bool pathExists(const fs::path& path)
{
    boost::system::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_not_found && !error;
}

// Reads the next piece of the log; false on a read error (logged).
bool readPiece(std::FILE* file, const fs::path& path, std::vector<char>& piece)
{
    piece.resize(kCopyBufferSize);
    const std::size_t read = std::fread(piece.data(), 1, piece.size(), file);
    piece.resize(read);
    if (std::ferror(file)) {
        BV_LOG_ERROR(getLogger(), "Error in reading  " << path.string());
        return false;
    }
    return true;
}

// Copies the rest of the file into the open entry, starting with the piece
// already read; stops at the end of the file or at the first failure.
void copyIntoEntry(std::FILE* file, zipFile archive, const fs::path& path, std::vector<char> piece)
{
    bool readOk = true;
    while (!piece.empty()) {
        if (zipWriteInFileInZip(archive, piece.data(), static_cast<unsigned>(piece.size())) != ZIP_OK) {
            BV_LOG_ERROR(getLogger(), "Error in writing " << path.string() << " in the zipfile");
            return;
        }
        if (!readOk || piece.size() < kCopyBufferSize)
            return;
        readOk = readPiece(file, path, piece);
    }
}

// Zip entries carry their file's local modification time; left at zero they
// read as 1980.
void stampWithModificationTime(zip_fileinfo& info, int fd)
{
    struct stat status;
    std::tm local;
    if (::fstat(fd, &status) != 0 || !::localtime_r(&status.st_mtime, &local))
        return;
    info.tmz_date.tm_sec = static_cast<unsigned>(local.tm_sec);
    info.tmz_date.tm_min = static_cast<unsigned>(local.tm_min);
    info.tmz_date.tm_hour = static_cast<unsigned>(local.tm_hour);
    info.tmz_date.tm_mday = static_cast<unsigned>(local.tm_mday);
    info.tmz_date.tm_mon = static_cast<unsigned>(local.tm_mon);
    info.tmz_date.tm_year = static_cast<unsigned>(local.tm_year + 1900);
}

}  // namespace

void MenuController::addToArchive(const bvFS::Path& archivePath, const std::string& entryName,
                                  const bvFS::Path& file)
{
    // A log that cannot be read is left out rather than stored as an empty entry.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> input(std::fopen(file.c_str(), "rb"), &std::fclose);
    BV_LOG_DEBUG(getLogger(), "Log File Path " << file.string());
    if (!input) {
        BV_LOG_ERROR(getLogger(), "Error in opening " << file.string() << " for reading");
        return;
    }
    // The first piece is read before the entry exists, so a file that cannot be
    // read at all (a folder, say) leaves no empty entry behind.
    std::vector<char> first;
    if (!readPiece(input.get(), file, first))
        return;
    const int mode = pathExists(archivePath) ? APPEND_STATUS_ADDINZIP : APPEND_STATUS_CREATE;
    zipFile archive = zipOpen(archivePath.c_str(), mode);
    if (!archive) {
        BV_LOG_ERROR(getLogger(), "Error in creating/opening zip file \"" << archivePath.string()
                                                                            << "\" error code :" << -1);
        return;
    }
    zip_fileinfo info;
    std::memset(&info, 0, sizeof info);
    stampWithModificationTime(info, fileno(input.get()));
    if (zipOpenNewFileInZip(archive, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0,
                            Z_DEFAULT_COMPRESSION) != ZIP_OK) {
        BV_LOG_ERROR(getLogger(), "Error in opening " << file.string() << " in zipfile ");
    } else {
        copyIntoEntry(input.get(), archive, file, first);
        if (zipCloseFileInZip(archive) != ZIP_OK)
            BV_LOG_ERROR(getLogger(), "Error in closing " << file.string() << " in the zipfile");
    }
    if (zipClose(archive, nullptr) != ZIP_OK)
        BV_LOG_ERROR(getLogger(), "Error in closing " << archivePath.string());
}

void MenuController::onTroubleshootingInfo()
{
    const bvAI::AppInfo info = bvAI::AppInfo::Default();
    const fs::path userCache = info.pathForKey(bvAI::kUserCachePath);
    const fs::path clientLog = userCache / "Brevanto VPN.log";
    // The helper logs in the system cache folder of the code both programs share.
    const std::string helperEntry = bvAPP::privilegedHelperName() + ".log";
    const fs::path helperLog = info.pathForKey(bvAI::kLocalSystemCachePath) / helperEntry;
    const fs::path folder = userCache / "TroubleshootingLogs";
    const fs::path archive = folder / "LogFiles.zip";

    // The logs name the user's networks and account: the folder and the archive
    // are the user's alone, whatever the umask.
    boost::system::error_code error;
    if (!pathExists(folder) && !fs::create_directory(folder, error))
        BV_LOG_ERROR(getLogger(), "Could not create " << folder.string() << ": " << error.message());
    if (::chmod(folder.c_str(), 0700) != 0)
        BV_LOG_ERROR(getLogger(), "Could not make " << folder.string() << " private: " << std::strerror(errno));
    if (pathExists(archive) && !fs::remove(archive, error))
        BV_LOG_ERROR(getLogger(), "Could not remove " << archive.string() << ": " << error.message());
    if (pathExists(helperLog))
        addToArchive(archive, helperEntry, helperLog);
    if (pathExists(clientLog))
        addToArchive(archive, "Brevanto VPN.log", clientLog);
    if (pathExists(archive) && ::chmod(archive.c_str(), 0600) != 0)
        BV_LOG_ERROR(getLogger(), "Could not make " << archive.string() << " private: " << std::strerror(errno));
    const fs::path saved = pathExists(archive) ? archive : folder;
    ExternalOpener::open(QUrl::fromLocalFile(QString::fromStdString(folder.string())),
                         tr("Your troubleshooting logs were saved in %1, but no file browser could be opened to "
                            "show them.")
                             .arg(QString::fromStdString(saved.string())));
    if (m_mainMenu)
        m_mainMenu->delayedHide();
}

void MenuController::onDiagnosticInfo()
{
    const fs::path crashLogs = bvAI::AppInfo::Default().pathForKey(bvAI::kUserCrashLogsPath);
    ExternalOpener::open(QUrl::fromLocalFile(QString::fromStdString(crashLogs.string())));
}

}  // namespace bvUI
