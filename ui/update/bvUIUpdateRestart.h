#pragma once

#include <functional>
#include <set>
#include <string>

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <boost/filesystem/path.hpp>

namespace bvUI {

class RunningProgram;

// Ends a client that an update of its installation left behind: one that meets
// a newer helper, or hears that an update started for the program it runs.
// Such a client must neither put its own older helper back nor ask anyone for
// rights: it says so, and once the update has put the new program in place,
// ends so that the program is started in its place. Lives on the GUI thread.
class UpdateRestart : public QObject
{
    Q_OBJECT
public:
    // The words stay up at least this long before the client ends, and the
    // update gets this long to put the new program in place.
    static constexpr int kWordsShownMs = 3000;
    static constexpr int kReplacementLimitMs = 120000;

    // `program` is this process's own (not owned; it must outlive this object).
    // `installedClient` gives the client program the helper's installation
    // records, empty when it records none that only root can change.
    UpdateRestart(const RunningProgram& program, std::function<boost::filesystem::path()> installedClient,
                  QObject* parent = nullptr);

    // Whether an update of the helper's installation replaces this program:
    // it is the recorded client, or its file was replaced already.
    bool concernsThisProgram() const;
    // Announces the restart (begun()) and waits for a new program; nothing
    // while one is under way. `helperVersion` names the newer helper met, empty
    // for the news that an update started: a restart given up on for a helper
    // version is not begun again for it, however often that helper answers.
    void begin(const std::string& helperVersion = std::string());
    bool underway() const { return m_underway; }
    // The program to start once the client has ended; empty before readyToEnd().
    const boost::filesystem::path& programToStart() const { return m_programToStart; }

signals:
    void begun();
    // The words were up long enough and the new program is in place: the
    // client ends now and programToStart() is started in its place.
    void readyToEnd();
    // No new program came within the limit: the client stays as it is.
    void gaveUp();

private:
    // This program's file once the update replaced it, else the recorded
    // client when that is another file; empty while neither is there.
    boost::filesystem::path programInPlace() const;
    void endWhenReady();
    void watchFolders();

    const RunningProgram& m_program;
    std::function<boost::filesystem::path()> m_installedClient;
    bool m_underway = false;
    std::string m_helperVersion;
    std::set<std::string> m_givenUpFor;
    bool m_wordsShown = false;
    boost::filesystem::path m_programToStart;
    QTimer* m_wordsTimer;
    QTimer* m_limitTimer;
    QFileSystemWatcher* m_watcher;
};

}  // namespace bvUI
