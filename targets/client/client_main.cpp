// The graphical client: one per machine, living in the tray until it quits.
#include <string>

#include <QIcon>

#include "components/core/thread/bvCORProgramEnd.h"
#include "components/filesystem/bvFSLockFile.h"
#include "components/net/http/bvNETBrowserProxySettings.h"
#include "ui/app/bvUIApplication.h"
#include "ui/app/bvUIClientStart.h"
#include "ui/app/bvUIMetaTypes.h"
#include "ui/app/bvUIQtMessageLog.h"
#include "ui/app/bvUIResources.h"

namespace {

// A proxy query under way (a configuration file fetched or run) ends before exit.
const std::chrono::milliseconds kProxyQueriesLimit(2000);

// Runs the client until it quits; `successor` is then the program to start in
// its place, if any (an update another member made replaced it).
int runClient(int argc, char** argv, std::string& successor)
{
    // Qt's messages go to the log the application object sets up, not the terminal.
    bvUI::sendQtMessagesToLog();
    bvUI::initResources();
    bvUI::Application app(argc, argv);
    bvUI::logWaitingQtMessages();
    bvUI::registerMetaTypes();
    app.setQuitOnLastWindowClosed(false);

    bvUI::LanguageCatalogues catalogues;
    bvUI::installLanguage(catalogues, bvUI::chosenLanguage());

    int status = 1;
    {
        bvFS::LockFile lock(bvUI::lockFilePath(app).string());
        if (lock.failed()) return bvUI::showLockError(lock.errorString());
        app.setWindowIcon(QIcon(":/brevanto.ico"));
        app.setApplicationName("Brevanto VPN");
        app.initApp(argc, argv);
        status = app.exec();
    }
    bvNET::endBrowserProxyQueries(kProxyQueriesLimit);
    successor = app.programToStart();
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string successor;
    const int status = runClient(argc, argv, successor);
    // Only once the lock is let go and the application is gone.
    if (!successor.empty())
        bvUI::startInPlace(successor);
    // What the pool's tasks left running (the fetches a probe gave up on) ends
    // before logging goes, or the process ends without tearing logging down.
    return bvCOR::finishBeforeExit(status);
}
