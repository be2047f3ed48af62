/*
 * Ends a client for an update once two things hold: the announcement has been up kWordsShownMs,
 * and a runnable new program is in place. begin watches the folders of this program and of the
 * recorded client, and starts the words and limit timers. endWhenReady is called when the words
 * timer fires and on each folder change, and it returns until both things hold. The limit timer
 * gives up instead, dropping the watch and remembering the helper version so that the same helper
 * cannot begin it again.
 */
#include "ui/update/bvUIUpdateRestart.h"

#include <unistd.h>

#include <QStringList>
#include <boost/filesystem/operations.hpp>

#include "ui/platform/bvUILogging.h"
#include "ui/update/bvUIRunningProgram.h"

namespace bvUI {

namespace fs = boost::filesystem;

namespace {

bool isProgramFile(const fs::path& path)
{
    boost::system::error_code error;
    // Any filesystem error reads as not a program; X_OK asks whether this process may run the
    // file.
    return !path.empty() && fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    boost::system::error_code error;
    // equivalent compares the files themselves, so two spellings of one path match; a file that
    // cannot be reached never matches.
    return !a.empty() && !b.empty() && fs::equivalent(a, b, error) && !error;
}

}  // namespace

UpdateRestart::UpdateRestart(const RunningProgram& program, std::function<fs::path()> installedClient,
                             QObject* parent)
    : QObject(parent),
      m_program(program),
      m_installedClient(std::move(installedClient)),
      m_wordsTimer(new QTimer(this)),
      m_limitTimer(new QTimer(this)),
      m_watcher(new QFileSystemWatcher(this))
{
    m_wordsTimer->setObjectName(QStringLiteral("updateRestartWordsShown"));
    m_wordsTimer->setSingleShot(true);
    m_wordsTimer->setInterval(kWordsShownMs);
    m_limitTimer->setObjectName(QStringLiteral("updateRestartLimit"));
    m_limitTimer->setSingleShot(true);
    m_limitTimer->setInterval(kReplacementLimitMs);
    connect(m_wordsTimer, &QTimer::timeout, this, [this] {
        m_wordsShown = true;
        endWhenReady();
    });
    connect(m_limitTimer, &QTimer::timeout, this, [this] {
        BV_LOG_ERROR(getLogger(), "No new program was put in place of " << m_program.file().string() << " within "
                                                                         << kReplacementLimitMs / 1000
                                                                         << " s; the client stays.");
        m_wordsTimer->stop();
        const QStringList watched = m_watcher->directories();
        if (!watched.isEmpty())
            m_watcher->removePaths(watched);
        m_underway = false;
        // The empty version of a started-update notice is never recorded, so such news can begin a
        // restart again after a give-up.
        if (!m_helperVersion.empty())
            m_givenUpFor.insert(m_helperVersion);
        emit gaveUp();
    });
    // The installer renames the new program over the old one: its folder changes.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { endWhenReady(); });
}

bool UpdateRestart::concernsThisProgram() const
{
    return m_program.replaced() || sameFile(m_installedClient(), m_program.file());
}

void UpdateRestart::begin(const std::string& helperVersion)
{
    // A second begin while waiting neither restarts the timers nor announces again.
    if (m_underway)
        return;
    // The same helper answers again at every request: its version says nothing new.
    if (m_givenUpFor.count(helperVersion)) {
        BV_LOG_DEBUG(getLogger(), "The restart for the helper of version " << helperVersion
                                                                          << " was given up on; it is not begun again.");
        return;
    }
    m_underway = true;
    m_helperVersion = helperVersion;
    m_wordsShown = false;
    BV_LOG_INFO(getLogger(), "Brevanto VPN was updated: this client ends, and the installed program is started "
                             "in its place once it is there.");
    watchFolders();
    m_wordsTimer->start();
    m_limitTimer->start();
    emit begun();
}

fs::path UpdateRestart::programInPlace() const
{
    const fs::path& own = m_program.file();
    // The own path counts only once it was replaced, so the old file still running is never taken
    // for the new one.
    if (m_program.replaced() && isProgramFile(own))
        return own;
    // A client run from elsewhere (a build tree) gives way to the installed one.
    const fs::path installed = m_installedClient();
    // Skipped when the recorded client is this very file: that case is handled above, once it is
    // replaced.
    if (!installed.empty() && !sameFile(installed, own) && isProgramFile(installed))
        return installed;
    return fs::path();
}

void UpdateRestart::endWhenReady()
{
    if (!m_underway || !m_wordsShown)
        return;
    const fs::path program = programInPlace();
    // Not there yet: a later folder change calls again, until the limit timer gives up.
    if (program.empty())
        return;
    // Stopped so gaveUp cannot follow readyToEnd.
    m_limitTimer->stop();
    m_underway = false;
    m_programToStart = program;
    BV_LOG_INFO(getLogger(), "Ending for the updated program " << program.string() << ".");
    emit readyToEnd();
}

void UpdateRestart::watchFolders()
{
    QStringList folders;
    for (const fs::path& program : {m_program.file(), m_installedClient()}) {
        if (program.empty())
            continue;
        const QString folder = QString::fromStdString(program.parent_path().string());
        // Both programs in one folder give a single path, and a folder still watched from an
        // earlier begin is not added twice.
        if (!folders.contains(folder) && !m_watcher->directories().contains(folder))
            folders << folder;
    }
    if (!folders.isEmpty())
        m_watcher->addPaths(folders);
}

}  // namespace bvUI
