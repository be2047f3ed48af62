// The About window: its form, the version, the notices link and closing.
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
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

// Where a program of the build tree looks, as the client does: the notices are
// there, and they name the Debian package of every library the client and its
// web-engine module link (but the C and C++ runtimes).
TEST(AboutNotices, ShipWithTheBuildAndNameEveryLinkedPackage)
{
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

    // The package of each library a program names as needed, found where ldd finds it.
    const char* const packagesLinked = R"sh(
        for program in "$0" "$1"; do
            for name in $(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
                path=$(ldd "$program" | awk -v n="$name" '$1 == n { print $3 }')
                dpkg -S "$(readlink -f "$path")" | cut -d: -f1
            done
        done | sort -u)sh";
    QProcess shell;
    shell.start("/bin/sh", {"-c", packagesLinked, BV_TEST_CLIENT, BV_TEST_WEBVIEW_MODULE});
    ASSERT_TRUE(shell.waitForFinished(60000));
    const QStringList packages = QString::fromUtf8(shell.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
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
