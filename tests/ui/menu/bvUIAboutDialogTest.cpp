// The About window: its form, the version, the notices link and closing.
#include <map>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "components/core/bvAIAppInfo.h"
#include "tests/support/bvTestTempDir.h"
#include "ui/menu/bvUIAboutController.h"
#include "ui/menu/bvUIAboutDialog.h"

namespace {

class FileUrls : public QObject
{
    Q_OBJECT
public:
    FileUrls() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~FileUrls() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class AboutDialogTest : public ::testing::Test
{
protected:
    AboutDialogTest()
    {
        bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
        info.overridePath(bvAI::kApplicationResourcePath, m_dir.path() / "resources");
        bvAI::AppInfo::setDefault(info);
    }
    bvTest::TempDir m_dir{"bvabout"};
};

TEST_F(AboutDialogTest, FormIsAFramelessFixedWindowWithTheVersion)
{
    bvUI::AboutDialog dialog;
    EXPECT_EQ(QSize(435, 251), dialog.size());
    EXPECT_EQ(Qt::FramelessWindowHint, dialog.windowFlags() & ~Qt::WindowType_Mask & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ("Brevanto - About", dialog.windowTitle().toStdString());
    auto* version = dialog.findChild<QLabel*>("m_versionLabel");
    ASSERT_TRUE(version);
    EXPECT_EQ("Brevanto VPN 3.9.665", version->text().toStdString());
    EXPECT_TRUE(version->testAttribute(Qt::WA_NoSystemBackground));
    EXPECT_TRUE(dialog.findChild<QLabel*>("m_openSourceLabel")->text().contains(
        "Brevanto is made possible with open-source software."));
    EXPECT_TRUE(dialog.findChild<QPushButton*>("m_closeWinButton")->isHidden());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("m_closeMacButton")->isHidden());
    // Both pictures the look names exist.
    EXPECT_FALSE(QPixmap(":/desktop-about-bckg.png").isNull());
    EXPECT_FALSE(QPixmap(":/desktop-close-btn.png").isNull());
    const QMetaObject& meta = bvUI::AboutDialog::staticMetaObject;
    EXPECT_STREQ("bvUI::AboutDialog", meta.className());
    EXPECT_EQ("onOpenSourceClicked()", meta.method(meta.methodOffset()).methodSignature().toStdString());
    EXPECT_EQ("onCloseClicked()", meta.method(meta.methodOffset() + 1).methodSignature().toStdString());
}

TEST_F(AboutDialogTest, OpenSourceOpensTheNoticesAndRejects)
{
    FileUrls urls;
    bvUI::AboutDialog dialog;
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("m_openSourceButton"), Qt::LeftButton);
    ASSERT_EQ(1, urls.opened.size());
    EXPECT_TRUE(urls.opened[0].isLocalFile());
    EXPECT_EQ(QUrl::fromLocalFile(QString::fromStdString((m_dir.path() / "resources" / "thirdparty.html").string())),
              urls.opened[0]);
    EXPECT_EQ(QDialog::Rejected, dialog.result());
    EXPECT_FALSE(dialog.isVisible());
}

// Named: the suite's sources are built as one unit.
namespace linkedPackages {

// The standard output of a program run to its end, and whether it ended well.
// No wait of its own: the test's time limit bounds it, where a fixed one here
// would be a time a busy machine can outrun.
struct Run
{
    QString output;
    bool succeeded = false;
};
Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    result.succeeded = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                       process.exitCode() == 0;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    return result;
}

// Each library a program names as needed, with the path the loader finds it at:
// one read of its dynamic section and one ldd.
std::map<QString, QString> librariesNeededBy(const QString& program)
{
    std::map<QString, QString> needed;
    const Run dynamic = run("readelf", {"-d", program});
    EXPECT_TRUE(dynamic.succeeded) << "readelf " << program.toStdString();
    QRegularExpressionMatchIterator names =
        QRegularExpression(R"(Shared library: \[([^\]]+)\])").globalMatch(dynamic.output);
    while (names.hasNext())
        needed[names.next().captured(1)];
    const Run loader = run("ldd", {program});
    EXPECT_TRUE(loader.succeeded) << "ldd " << program.toStdString();
    // "name => /path (0x...)", or "/path (0x...)" for the loader itself.
    QRegularExpressionMatchIterator found =
        QRegularExpression(R"(^\s*(?:(\S+) => )?(/\S+) \()", QRegularExpression::MultilineOption)
            .globalMatch(loader.output);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        const QString path = match.captured(2);
        const QString name = match.captured(1).isEmpty() ? QFileInfo(path).fileName() : match.captured(1);
        const auto library = needed.find(name);
        if (library != needed.end())
            library->second = path;
    }
    return needed;
}

// The packages that own each path, from one dpkg -S for them all.
std::map<QString, QStringList> owningPackages(const QStringList& paths)
{
    // Some paths belong to no package (the other spelling of a merged /usr
    // path): dpkg then ends in failure, and says so for those alone.
    const Run query = run("dpkg", QStringList{"-S"} + paths);
    std::map<QString, QStringList> owners;
    for (const QString& line : query.output.split('\n', Qt::SkipEmptyParts)) {
        // "libqt5core5a:amd64, libqt5core5a:i386: /usr/lib/..."; diversions say "diversion by".
        const int separator = line.indexOf(": /");
        if (separator < 0 || line.startsWith("diversion "))
            continue;
        QStringList& packages = owners[line.mid(separator + 2)];
        for (const QString& package : line.left(separator).split(", "))
            packages << package.section(':', 0, 0);
    }
    return owners;
}

}  // namespace linkedPackages

// Where a program of the build tree looks, as the client does: the notices are
// there, and they name the Debian package of every library the client and its
// web-engine module link (but the C and C++ runtimes).
TEST(AboutNotices, ShipWithTheBuildAndNameEveryLinkedPackage)
{
    using namespace linkedPackages;
    const bvAI::AppInfo saved = bvAI::AppInfo::Default();
    bvAI::AppInfo::setDefault(bvAI::AppInfo("bv0212", "Brevanto VPN", "3.9.665"));
    FileUrls urls;
    bvUI::AboutDialog dialog;
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("m_openSourceButton"), Qt::LeftButton);
    bvAI::AppInfo::setDefault(saved);
    ASSERT_EQ(1, urls.opened.size());
    QFile page(urls.opened[0].toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << urls.opened[0].toLocalFile().toStdString();
    const QString notices = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(notices.contains("Third-party software"));

    // A library is asked for under the path the loader found it at and under
    // that path with its links resolved: dpkg knows it by one of the two.
    std::map<QString, QStringList> pathsOf;
    QStringList paths;
    for (const char* program : {BV_TEST_CLIENT, BV_TEST_WEBVIEW_MODULE}) {
        for (const auto& [name, path] : librariesNeededBy(program)) {
            ASSERT_FALSE(path.isEmpty()) << program << " needs " << name.toStdString() << ", which ldd did not find";
            const QStringList spellings = QStringList{path, QFileInfo(path).canonicalFilePath()};
            pathsOf[name] << spellings;
            paths << spellings;
        }
    }
    paths.removeDuplicates();
    const std::map<QString, QStringList> owners = owningPackages(paths);
    QStringList packages;
    for (const auto& [name, spellings] : pathsOf) {
        QStringList ownersOfLibrary;
        for (const QString& path : spellings)
            if (const auto found = owners.find(path); found != owners.end())
                ownersOfLibrary << found->second;
        EXPECT_FALSE(ownersOfLibrary.isEmpty()) << name.toStdString() << " belongs to no package";
        packages << ownersOfLibrary;
    }
    packages.removeDuplicates();
    ASSERT_TRUE(packages.contains("libqt5core5a")) << packages.join(' ').toStdString();
    const QStringList runtimes = {"libc6", "libstdc++6", "libgcc-s1"};
    for (const QString& package : packages) {
        if (runtimes.contains(package))
            continue;
        // libboost-thread1.74.0 is named as libboost-thread: the name without its version.
        const QString name = QString(package).remove(QRegularExpression("[0-9.]+[a-z]?$"));
        EXPECT_TRUE(notices.contains(name)) << package.toStdString();
    }
}

TEST_F(AboutDialogTest, CloseButtonAndShortcutReject)
{
    bvUI::AboutDialog dialog;
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("m_closeMacButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QDialog::Rejected, dialog.result());

    const QList<QShortcut*> shortcuts = dialog.findChildren<QShortcut*>();
    ASSERT_EQ(1, shortcuts.size());
    EXPECT_EQ(QKeySequence(QKeySequence::Close), shortcuts[0]->key());
}

TEST_F(AboutDialogTest, ControllerRunsTheDialogUntilItCloses)
{
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<bvUI::AboutDialog*>(widget))
                if (dialog->isVisible())
                    QTest::mouseClick(dialog->findChild<QPushButton*>("m_closeMacButton"), Qt::LeftButton);
    });
    bvUI::AboutController controller;
    controller.showDialog();
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<bvUI::AboutDialog*>(widget));
}

}  // namespace

#include "bvUIAboutDialogTest.moc"
