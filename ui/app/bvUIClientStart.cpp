#include "ui/app/bvUIClientStart.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <boost/filesystem/operations.hpp>

#include "components/core/thread/bvCORLogger.h"
#include "ui/app/bvUIApplication.h"
#include "ui/widgets/bvUIButtonLabelStyle.h"

namespace bvUI {

namespace {

const char* const kLockFileName = "Brevanto.lock";

// Qt's message boxes and button rows name their OK button in these contexts
// (the second on GNOME). Qt's catalogue has a word for it, but the client's
// gives it the word of the client's own OK buttons (Arabic "موافق" where Qt's
// says "حسنًا"), and the client's catalogue is looked in first.
[[maybe_unused]] const char* const kQtOkButton[] = {QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
                                                     QT_TRANSLATE_NOOP("QGnomeTheme", "&OK")};
// The update question's other buttons, likewise. Qt has no catalogue for some
// languages the client speaks (Indonesian): there the client's gives the words.
[[maybe_unused]] const char* const kQtQuestionButtons[] = {QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
                                                           QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
                                                           QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel")};
// The context menus of text fields (QLineEdit) and of selectable texts (labels,
// the command box's block), for the same languages; Qt adds each shortcut
// after a tab itself.
[[maybe_unused]] const char* const kQtTextMenu[] = {
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"),
};

bvCOR::Logger logger()
{
    return bvCOR::Logger("brevanto_tarrok");
}

}  // namespace

std::string chosenLanguage()
{
    const QByteArray setting = qgetenv("BV_LANGUAGE");
    if (!setting.isNull()) return QString::fromLocal8Bit(setting).toLower().toStdString();
    return QLocale::languageToString(QLocale::system().language()).toLower().toStdString();
}

namespace {

// The language named by its English name in lower case, as chosenLanguage
// gives it, with its usual country; C for a name Qt does not know.
QLocale localeOfLanguage(const std::string& language)
{
    const QString name = QString::fromStdString(language);
    for (int code = QLocale::C + 1; code <= QLocale::LastLanguage; ++code) {
        const auto candidate = static_cast<QLocale::Language>(code);
        if (QLocale::languageToString(candidate).toLower() == name)
            return QLocale(candidate);
    }
    return QLocale::c();
}

}  // namespace

void installLanguage(LanguageCatalogues& catalogues, const std::string& language)
{
    BV_LOG_DEBUG(logger(), "LANGUAGE: " << language);
    const bool qtLoaded = catalogues.qt.load(localeOfLanguage(language), "qtbase", "_",
                                             QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    BV_LOG_DEBUG(logger(), "QT CATALOGUE: " << (qtLoaded ? catalogues.qt.filePath().toStdString() : "none"));
    const bool loaded = catalogues.client.load(QString::fromStdString(":/" + language + ".qm"));
    BV_LOG_DEBUG(logger(), "TRANSLATION LOADED: " << (loaded ? 1 : 0));
    // The last installed is asked first.
    QCoreApplication::installTranslator(&catalogues.qt);
    QCoreApplication::installTranslator(&catalogues.client);
    if (language == "arabic") QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    useButtonLabelStyle();
}

boost::filesystem::path lockFilePath(const Application& app)
{
    return lockFilePath(boost::filesystem::path(app.getCachePath()));
}

boost::filesystem::path lockFilePath(const boost::filesystem::path& cachePath)
{
    boost::system::error_code ignored;
    if (!boost::filesystem::exists(cachePath, ignored)) {
        boost::filesystem::create_directories(cachePath.parent_path(), ignored);
        // The folder of the lock is the user's alone.
        ::mkdir(cachePath.c_str(), 0700);
    }
    const boost::filesystem::path path = cachePath / kLockFileName;
    BV_LOG_DEBUG(logger(), "lockFilePath " << path.string());
    return path;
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

namespace {

// Every descriptor above the standard three is closed on exec; the kernel does
// it at once, else each open one is marked.
void closeAllOnExec()
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder)
        return;
    const int own = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        if (fd > 2 && fd != own)
            ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    }
    ::closedir(folder);
}

}  // namespace

void startInPlace(const boost::filesystem::path& program)
{
    BV_LOG_INFO(logger(), "Starting " << program.string() << " in place of this program.");
    closeAllOnExec();
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execv(program.c_str(), arguments);
    const int error = errno;
    BV_LOG_ERROR(logger(), "Could not start " << program.string() << ": " << std::strerror(error));
}

}  // namespace bvUI
