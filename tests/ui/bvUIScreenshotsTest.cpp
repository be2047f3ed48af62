// The screenshot program leaves one picture per page of the main window's stacks,
// and the welcome page once more in Arabic, right to left.
#include <map>
#include <set>
#include <string>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"

namespace {

TEST(Screenshots, RenderEveryPageOfTheMainWindowAndTheArabicWelcome)
{
    // Each name is expected as "mainmenu-<page>.png" at 346x479.
    const char* const pages[] = {
        "menuPage", "welcomePage", "loginPage", "registerPage", "aboutPage", "noInternetPage", "hotspotPage",
        "wifiSecurityPage", "waitingForProxyAuthPage", "wifiSecurityPage1", "connectingToAPIProxy",
        "paid_plans", "no_internet_page", "free_plans", "torrent_within_region", "torrent_without_region",
        "free_bandwidth_warning_page", "free_map_page", "free_graph_usage_page", "free_loading_page",
        "free_reward_page", "free_upgrade_page", "free_over_bandwidth_page", "free_ostrel_over_bandwidth_page",
        "free_reward_intro_page", "free_reward_love", "free_reward_device", "free_reward_use", "free_reward_email",
        "free_reward_region", "free_reward_twitter", "free_reward_add_device_v3", "free_reward_send_sms",
        "free_reward_update_email", "free_reward_update_email_confirm", "free_reward_generic",
        "free_reward_share_facebook"};
    // The expected set holds the Arabic welcome, then the three dialog pictures, then one file per
    // page name.
    std::set<std::string> expected = {"mainmenu-welcomePage-arabic.png"};
    // The web dialogs are one picture each, at their fixed sizes.
    const std::map<std::string, QSize> dialogs = {
        {"onboarding.png", QSize(973, 578)}, {"sociallogin.png", QSize(440, 400)}, {"webpage.png", QSize(973, 578)}};
    for (const auto& dialog : dialogs)
        expected.insert(dialog.first);
    for (const char* page : pages)
        expected.insert(std::string("mainmenu-") + page + ".png");

    bvTest::TempDir folder("bvscreenshots");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program render without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    // Merged channels make readAll return both stdout and stderr when the exit code is not zero.
    program.setProcessChannelMode(QProcess::MergedChannels);
    // The program at BV_SCREENSHOTS gets the temporary folder as its only argument and writes its
    // pictures there.
    program.start(BV_SCREENSHOTS, {QString::fromStdString(folder.path().string())});
    // The test allows two minutes; on a timeout it reports the process's error string.
    ASSERT_TRUE(program.waitForFinished(120000)) << program.errorString().toStdString();
    ASSERT_EQ(0, program.exitCode()) << program.readAll().toStdString();

    const QDir written(QString::fromStdString(folder.path().string()));
    std::set<std::string> files;
    for (const QString& name : written.entryList(QDir::Files)) {
        // Window pictures stay out of the set comparison, since they have their own size.
        if (name.startsWith("mainwindow-"))
            continue;  // checked below
        files.insert(name.toStdString());
        const auto dialog = dialogs.find(name.toStdString());
        // For example, "sociallogin.png" must be 440x400, while any page picture such as
        // "mainmenu-aboutPage.png" must be 346x479.
        const QSize size = dialog == dialogs.end() ? QSize(346, 479) : dialog->second;
        EXPECT_EQ(size, QImage(written.filePath(name)).size()) << name.toStdString();
    }
    // Set equality fails on extra files as well as on missing ones.
    EXPECT_EQ(expected, files);
    // The window itself, one height step smaller than its form, with the map at both zooms.
    for (const char* name : {"mainwindow-zoom3-free_map_page.png", "mainwindow-zoom5-free_map_page.png",
                             "mainwindow-zoom5-welcomePage-arabic.png"})
        EXPECT_EQ(QSize(346, 467), QImage(written.filePath(name)).size()) << name;
    // The Arabic welcome must not be pixel-identical to the plain one, so a right-to-left render
    // that changed nothing fails.
    EXPECT_NE(QImage(written.filePath("mainmenu-welcomePage.png")),
              QImage(written.filePath("mainmenu-welcomePage-arabic.png")));
}

}  // namespace
