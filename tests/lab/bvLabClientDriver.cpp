// The client program as its own entry point builds it, with a script at its side
// that drives the real windows from line commands and reports what it sees on
// descriptor 3 (see bvLabClientScript.h). The end-to-end test and the client
// benchmarks run it as an ordinary user against the lab.
#include <fcntl.h>

#include <QIcon>

#include "components/core/thread/bvCORProgramEnd.h"
#include "components/filesystem/bvFSLockFile.h"
#include "tests/lab/bvLabClientScript.h"
#include "ui/app/bvUIApplication.h"
#include "ui/app/bvUIClientStart.h"
#include "ui/app/bvUIMetaTypes.h"
#include "ui/app/bvUIQtMessageLog.h"
#include "ui/app/bvUIResources.h"

namespace {

const int kReportFd = 3;

}  // namespace

int main(int argc, char** argv)
{
    // Nothing the client starts inherits the report channel, and a reader busy
    // elsewhere for a while does not block the client's logging on a full pipe.
    ::fcntl(kReportFd, F_SETFD, FD_CLOEXEC);
    ::fcntl(kReportFd, F_SETPIPE_SZ, 1 << 20);

    // From here to exec() as the program's entry point does it.
    // Qt's messages go to the log the application object sets up, not the terminal.
    bvUI::sendQtMessagesToLog();
    bvUI::initResources();
    bvUI::Application app(argc, argv);
    bvUI::logWaitingQtMessages();
    bvUI::registerMetaTypes();
    app.setQuitOnLastWindowClosed(false);

    bvLabClient::Script script(app.impl(), kReportFd);
    script.forwardLog();
    script.start();

    bvUI::LanguageCatalogues catalogues;
    bvUI::installLanguage(catalogues, bvUI::chosenLanguage());

    int status = 1;
    {
        bvFS::LockFile lock(bvUI::lockFilePath(app).string());
        if (lock.failed()) {
            status = bvUI::showLockError(lock.errorString());
            script.report("exit " + std::to_string(status));
            return status;
        }
        app.setWindowIcon(QIcon(":/brevanto.ico"));
        app.setApplicationName("Brevanto VPN");
        app.initApp(argc, argv);
        // Starting the client may have set up its logging anew.
        script.forwardLog();
        status = app.exec();
    }
    script.report("exit " + std::to_string(status));
    // What the pool's tasks left running (fetches a probe gave up on) ends first.
    return bvCOR::finishBeforeExit(status);
}
