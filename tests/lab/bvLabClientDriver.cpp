// The client program as its own entry point builds it, with a script at its side
// that drives the real windows from line commands and reports what it sees on
// descriptor 3 (see bvLabClientScript.h). The end-to-end test and the client
// benchmarks run it as an ordinary user against the lab.
#include <fcntl.h>

#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <boost/filesystem/operations.hpp>

#include "components/filesystem/bvFSLockFile.h"
#include "components/net/bvNETNCSI.h"
#include "tests/lab/bvLabClientScript.h"
#include "ui/bvUIApplication.h"
#include "ui/bvUIMetaTypes.h"
#include "ui/bvUIResources.h"

namespace {

const int kReportFd = 3;
const std::string kLockFileName = "Brevanto.lock";
const int kAbandonedFetchesLimitMs = 2000;

std::string chosenLanguage()
{
    const QByteArray setting = qgetenv("BV_LANGUAGE");
    if (!setting.isNull()) return QString::fromLocal8Bit(setting).toLower().toStdString();
    return QLocale::languageToString(QLocale::system().language()).toLower().toStdString();
}

int showLockError(const std::string& text)
{
    QMessageBox box;
    box.setFont(QFont(":/opensans-semibold.ttf"));
    box.setText(QString::fromUtf8(text.c_str()));
    box.setWindowTitle("Brevanto Error");
    box.setIcon(QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Nothing the client starts inherits the report channel, and a reader busy
    // elsewhere for a while does not block the client's logging on a full pipe.
    ::fcntl(kReportFd, F_SETFD, FD_CLOEXEC);
    ::fcntl(kReportFd, F_SETPIPE_SZ, 1 << 20);

    // From here to exec() as the program's entry point does it.
    bvUI::initResources();
    bvUI::Application app(argc, argv);
    bvUI::registerMetaTypes();
    app.setQuitOnLastWindowClosed(false);

    bvLabClient::Script script(app.impl(), kReportFd);
    script.forwardLog();
    script.start();

    const std::string language = chosenLanguage();
    QTranslator translator;
    translator.load(QString::fromStdString(":/" + language + ".qm"));
    app.installTranslator(&translator);
    if (language == "arabic") app.setLayoutDirection(Qt::RightToLeft);

    const boost::filesystem::path cachePath = app.getCachePath();
    boost::system::error_code ignored;
    if (!boost::filesystem::exists(cachePath, ignored)) boost::filesystem::create_directories(cachePath, ignored);

    int status = 1;
    {
        bvFS::LockFile lock((cachePath / kLockFileName).string());
        if (lock.failed()) {
            status = showLockError(lock.errorString());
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
    bvNET::NCSI::joinAbandonedFetches(kAbandonedFetchesLimitMs);
    script.report("exit " + std::to_string(status));
    return status;
}
