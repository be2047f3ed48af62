/*
 * Decides whether the update monitor child was told to start the new program by reading its
 * entries under /proc. watch records the process and socket inode and starts a look every kLookMs;
 * programInPlace arms a one-shot limit of kToldLimitMs. A look ends the watch as not told when the
 * process has ended or is a zombie. It ends the watch as told only when two looks in a row find
 * the process alive without the socket. decide stops both timers before emitting told or notTold.
 */
#include "ui/update/bvUIUpdateMonitorWatch.h"

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include <QString>

#include "ui/platform/bvUILogging.h"

namespace bvUI {

namespace {

std::string procPath(pid_t pid)
{
    return "/proc/" + std::to_string(pid);
}

// Running, and not a child that ended and waits to be collected.
bool isAlive(pid_t pid)
{
    std::ifstream stat(procPath(pid) + "/stat");
    const std::string line{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
    // The state follows the name, which may hold anything but ends at the last ')'.
    const std::string::size_type nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 2 >= line.size())
        return false;
    // For "1234 (a b) S 1 ...", the last ')' is at index 9 and the state at index 11 is 'S'; an
    // unreadable file leaves the line empty and the check above returns false.
    const char state = line[nameEnd + 2];
    return state != 'Z' && state != 'X';
}

// Whether one of the process's descriptors is the socket of `inode`. Unknown
// (its descriptors cannot be read) counts as held: nothing says it was told.
bool holdsSocket(pid_t pid, ino_t inode)
{
    const std::string folder = procPath(pid) + "/fd";
    DIR* descriptors = ::opendir(folder.c_str());
    if (!descriptors)
        return true;
    const std::string wanted = "socket:[" + std::to_string(inode) + "]";
    bool held = false;
    while (const dirent* entry = ::readdir(descriptors)) {
        char target[64];
        const std::string link = folder + "/" + entry->d_name;
        // readlink writes no terminating zero, so the text is built from the returned length; "."
        // and ".." are not links, return -1 and are skipped.
        const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
        if (length > 0 && wanted == std::string(target, static_cast<size_t>(length))) {
            held = true;
            break;
        }
    }
    ::closedir(descriptors);
    return held;
}

}  // namespace

UpdateMonitorWatch::UpdateMonitorWatch(QObject* parent)
    : QObject(parent), m_looks(new QTimer(this)), m_toldLimit(new QTimer(this))
{
    m_looks->setObjectName(QStringLiteral("updateMonitorLooks"));
    m_looks->setInterval(kLookMs);
    m_toldLimit->setObjectName(QStringLiteral("updateMonitorToldLimit"));
    m_toldLimit->setSingleShot(true);
    m_toldLimit->setInterval(kToldLimitMs);
    connect(m_looks, &QTimer::timeout, this, &UpdateMonitorWatch::look);
    connect(m_toldLimit, &QTimer::timeout, this, [this] {
        BV_LOG_ERROR(getLogger(), "The update monitor was not told to start the new program within "
                                      << kToldLimitMs / 1000 << " s of its being in place.");
        decide(false);
    });
}

void UpdateMonitorWatch::watch(pid_t monitor, ino_t socket)
{
    m_monitor = monitor;
    m_socket = socket;
    m_releaseSeen = false;
    m_looks->start();
}

void UpdateMonitorWatch::programInPlace()
{
    // Only the first call in a watch starts the limit; later calls do not push it back.
    if (watching() && !m_toldLimit->isActive())
        m_toldLimit->start();
}

void UpdateMonitorWatch::stop()
{
    m_monitor = 0;
    m_looks->stop();
    m_toldLimit->stop();
}

void UpdateMonitorWatch::look()
{
    if (!watching())
        return;
    // Checked first, so an ended process is reported as not told rather than taken for one that
    // let go of its socket.
    if (!isAlive(m_monitor)) {
        BV_LOG_ERROR(getLogger(), "The update monitor " << m_monitor << " ended without being told to start the "
                                                                          "new program.");
        decide(false);
        return;
    }
    if (holdsSocket(m_monitor, m_socket)) {
        m_releaseSeen = false;
        return;
    }
    // The first look without the socket only notes it; told needs a second look, at least kLookMs
    // later.
    if (!m_releaseSeen) {
        m_releaseSeen = true;
        return;
    }
    BV_LOG_INFO(getLogger(), "The update monitor " << m_monitor << " was told to start the new program.");
    decide(true);
}

void UpdateMonitorWatch::decide(bool wasTold)
{
    // Stopping first clears the process, so handlers may call watch again and no later timer fires
    // for this watch.
    stop();
    if (wasTold)
        emit told();
    else
        emit notTold();
}

}  // namespace bvUI
