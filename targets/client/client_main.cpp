// The graphical client: one per machine, living in the tray until it quits.
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <boost/filesystem/operations.hpp>

#include "components/core/thread/bvCORLogger.h"
#include "components/filesystem/bvFSLockFile.h"
#include "components/net/bvNETNCSI.h"
#include "ui/bvUIApplication.h"
#include "ui/bvUIMetaTypes.h"
#include "ui/bvUIResources.h"

namespace {

const std::string kLockFileName = "Brevanto.lock";
// Fetches the reachability probe gave up on still hold sockets; they end before exit.
const int kAbandonedFetchesLimitMs = 2000;

bvCOR::Logger logger()
{
    return bvCOR::Logger("brevanto_tarrok");
}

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
    bvUI::initResources();
    bvUI::Application app(argc, argv);
    bvUI::registerMetaTypes();
    app.setQuitOnLastWindowClosed(false);

    const std::string language = chosenLanguage();
    BV_LOG_DEBUG(logger(), "LANGUAGE: " << language);
    QTranslator translator;
    const bool loaded = translator.load(QString::fromStdString(":/" + language + ".qm"));
    BV_LOG_DEBUG(logger(), "TRANSLATION LOADED: " << (loaded ? 1 : 0));
    app.installTranslator(&translator);
    if (language == "arabic") app.setLayoutDirection(Qt::RightToLeft);

    const boost::filesystem::path cachePath = app.getCachePath();
    boost::system::error_code ignored;
    if (!boost::filesystem::exists(cachePath, ignored)) boost::filesystem::create_directories(cachePath, ignored);
    const boost::filesystem::path lockFilePath = cachePath / kLockFileName;
    BV_LOG_DEBUG(logger(), "lockFilePath " << lockFilePath.string());

    int status = 1;
    {
        bvFS::LockFile lock(lockFilePath.string());
        if (lock.failed()) return showLockError(lock.errorString());
        app.setWindowIcon(QIcon(":/brevanto.ico"));
        app.setApplicationName("Brevanto VPN");
        app.initApp(argc, argv);
        status = app.exec();
    }
    bvNET::NCSI::joinAbandonedFetches(kAbandonedFetchesLimitMs);
    return status;
}
