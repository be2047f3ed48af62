// The screenshot program leaves one picture per page of the main window's stacks,
// the welcome page once more in Arabic, right to left and mirrored, and one per
// pop-up look.
#include <map>
#include <set>
#include <string>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "tests/support/bvTestCopyFile.h"
#include "tests/support/bvTestTempDir.h"

namespace {

// Pictures checked by RenderEveryPopUpLook and RenderTheMenusTheUsageCardsAndAbout, told apart by
// name prefix; "about" and "tutorial" carry no dash, so "about.png" and "tutorial.png" both match.
bool isPopUpLook(const QString& file)
{
    for (const char* prefix : {"card-", "torrent-", "floating-", "tutorial", "statusicon-", "banner-", "menu-",
                               "usage-card-", "about", "update-"})
        if (file.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

// Prefixes of the pictures RenderEveryDialogLook checks; the page test skips them so they never
// count as unexpected pages.
bool isDialogLook(const QString& file)
{
    for (const char* prefix : {"welcome-slide", "signin-", "signup-", "wifi-"})
        if (file.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

TEST(Screenshots, RenderEveryPageOfTheMainWindowAndTheArabicWelcome)
{
    // Object names of the main window's stack pages; each must yield exactly one
    // "mainmenu-<name>.png".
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
    // Every file name the run must leave outside the skipped groups: the Arabic welcome page, the
    // three web dialogs and one picture per page.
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
    // The offscreen platform lets the program create and draw its windows with no display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    // Merging standard output and error into one channel lets readAll put everything the program
    // printed into the failure message.
    program.setProcessChannelMode(QProcess::MergedChannels);
    // The program's only argument is the folder it writes its pictures into.
    program.start(BV_SCREENSHOTS, {QString::fromStdString(folder.path().string())});
    // Two minutes for the whole run; a timeout fails here with QProcess's error string before any
    // picture is read.
    ASSERT_TRUE(program.waitForFinished(120000)) << program.errorString().toStdString();
    ASSERT_EQ(0, program.exitCode()) << program.readAll().toStdString();

    const QDir written(QString::fromStdString(folder.path().string()));
    std::set<std::string> files;
    for (const QString& name : written.entryList(QDir::Files)) {
        if (name.startsWith("mainwindow-"))
            continue;  // checked below
        if (isPopUpLook(name))
            continue;  // RenderEveryPopUpLook checks these
        if (isDialogLook(name))
            continue;  // RenderEveryDialogLook checks these
        files.insert(name.toStdString());
        const auto dialog = dialogs.find(name.toStdString());
        // A page picture must be 346 by 479, a web dialog its fixed size from dialogs. An
        // unreadable file loads as a null image whose size is invalid, so it fails here too.
        const QSize size = dialog == dialogs.end() ? QSize(346, 479) : dialog->second;
        EXPECT_EQ(size, QImage(written.filePath(name)).size()) << name.toStdString();
    }
    // Set equality fails both on a page with no picture and on a picture no page accounts for.
    EXPECT_EQ(expected, files);
    // The window itself, one height step smaller than its form, with the map at both zooms.
    for (const char* name : {"mainwindow-map-zoom3.png", "mainwindow-map-zoom5.png", "mainwindow-menuPage.png",
                             "mainwindow-free_reward_page.png", "mainwindow-welcomePage-arabic.png"})
        EXPECT_EQ(QSize(346, 467), QImage(written.filePath(name)).size()) << name;
    // A run that ignored the language would leave two equal welcome pictures and fail here.
    EXPECT_NE(QImage(written.filePath("mainmenu-welcomePage.png")),
              QImage(written.filePath("mainmenu-welcomePage-arabic.png")));
    // Right to left the window's welcome page is mirrored: its button pair swaps
    // sides, the green one that opens an account going from the left to the right.
    const QImage english(written.filePath("mainwindow-welcomePage.png"));
    const QImage arabic(written.filePath("mainwindow-welcomePage-arabic.png"));
    // Single pixels inside the buttons are compared rather than whole pictures, since the button
    // text changes with the language.
    const QPoint left(21, 419);  // inside each button, clear of its text
    const QPoint right(190, 419);
    // Without this the swap checks below would pass trivially on a page where both points have the
    // same colour.
    EXPECT_NE(english.pixel(left), english.pixel(right));
    EXPECT_EQ(english.pixel(left), arabic.pixel(right));
    EXPECT_EQ(english.pixel(right), arabic.pixel(left));
}

// Each pop-up look has its picture, at the size of the window it shows.
TEST(Screenshots, RenderEveryPopUpLook)
{
    // Each test makes its own run into its own temporary folder, so no test depends on another's
    // output or order.
    bvTest::TempDir folder("bvscreenshots");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(BV_SCREENSHOTS, {QString::fromStdString(folder.path().string())});
    ASSERT_TRUE(program.waitForFinished(120000)) << program.errorString().toStdString();
    ASSERT_EQ(0, program.exitCode()) << program.readAll().toStdString();

    struct Row
    {
        const char* file;
        QSize size;  // empty: any size
    };
    const Row rows[] = {
        {"card-connecting.png", QSize(370, 93)}, {"card-nointernet.png", QSize(370, 93)},
        {"usage-card-overlimit.png", QSize(310, 282)},
        {"torrent-optimized.png", QSize(466, 118)}, {"torrent-exposed.png", QSize(466, 167)},
        {"torrent-unsupported.png", QSize(466, 167)},
        {"floating-connected.png", QSize(350, 200)}, {"floating-disconnecting.png", QSize(350, 200)},
        {"floating-disconnected.png", QSize(350, 200)}, {"floating-connecting.png", QSize(350, 200)},
        {"floating-cancelling.png", QSize(350, 200)}, {"tutorial.png", QSize(561, 353)},
        {"statusicon-disconnected.png", QSize()}, {"statusicon-disconnected-warning.png", QSize()},
        {"statusicon-connected.png", QSize()}, {"statusicon-connected-warning.png", QSize()},
        {"statusicon-connecting.png", QSize()}, {"statusicon-connecting-warning.png", QSize()},
        {"banner-connected.png", QSize()}, {"banner-connecting.png", QSize()}, {"banner-reconnecting.png", QSize()},
        {"banner-switchingregions.png", QSize()}, {"banner-disconnected.png", QSize()},
        {"banner-disconnecting.png", QSize()}, {"banner-disconnectunconfirmed.png", QSize()},
        {"banner-tunneldriver.png", QSize()}, {"banner-nointernet.png", QSize()}, {"banner-noservers.png", QSize()},
        {"banner-hotspot.png", QSize()}, {"banner-httpproxy.png", QSize()}, {"banner-fatal.png", QSize()},
        {"banner-noconnectableservers.png", QSize()}, {"banner-helperrestarting.png", QSize()},
        {"banner-helpernotresponding.png", QSize()}, {"banner-regionswitchingdisabled.png", QSize()},
        {"banner-updateavailable.png", QSize()}, {"banner-restartingforupdate.png", QSize()},
        {"update-card.png", QSize(370, 93)}, {"update-window.png", QSize(346, 467)}, {"update-mandatory.png", QSize()},
    };
    const QDir written(QString::fromStdString(folder.path().string()));
    for (const Row& row : rows) {
        const QImage image(written.filePath(row.file));
        EXPECT_FALSE(image.isNull()) << row.file;
        // A default QSize is invalid, -1 by -1, so such rows only require the picture to load.
        if (row.size.isValid()) {
            EXPECT_EQ(row.size, image.size()) << row.file;
        }
    }
    // A banner that drew the same look for every state would leave these two pictures equal.
    EXPECT_NE(QImage(written.filePath("banner-connecting.png")), QImage(written.filePath("banner-disconnected.png")));
}

TEST(Screenshots, RenderTheMenusTheUsageCardsAndAbout)
{
    bvTest::TempDir folder("bvscreenshots");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // XDG_CONFIG_HOME points settings stored under the XDG config location into the temporary
    // folder, so the run neither reads nor changes the settings of the user running the tests.
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder.path() / "config").string()));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    // Pictures go into a "shots" subfolder, apart from the config folder.
    program.start(BV_SCREENSHOTS, {QString::fromStdString((folder.path() / "shots").string())});
    ASSERT_TRUE(program.waitForFinished(120000)) << program.errorString().toStdString();
    ASSERT_EQ(0, program.exitCode()) << program.readAll().toStdString();

    const QDir written(QString::fromStdString((folder.path() / "shots").string()));
    for (const char* file : {"menu-signedout.png", "menu-signedin.png", "menu-regions.png", "usage-card-warning.png",
                             "usage-card-overlimit.png"}) {
        const QImage image(written.filePath(file));
        EXPECT_FALSE(image.isNull()) << file;
    }
    EXPECT_EQ(QSize(435, 251), QImage(written.filePath("about.png")).size());
    // Signed in, the menu has more to show.
    EXPECT_GT(QImage(written.filePath("menu-signedin.png")).height(),
              QImage(written.filePath("menu-signedout.png")).height());
    // Warning and over-limit usage cards must not render alike.
    EXPECT_NE(QImage(written.filePath("usage-card-warning.png")), QImage(written.filePath("usage-card-overlimit.png")));
}

// The welcome tour, the sign-in pages in their error states and the Wi-Fi windows.
TEST(Screenshots, RenderEveryDialogLook)
{
    bvTest::TempDir folder("bvscreenshots");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(BV_SCREENSHOTS, {QString::fromStdString(folder.path().string())});
    ASSERT_TRUE(program.waitForFinished(120000)) << program.errorString().toStdString();
    ASSERT_EQ(0, program.exitCode()) << program.readAll().toStdString();

    struct Row
    {
        const char* file;
        QSize size;  // empty: any size
    };
    const Row rows[] = {
        {"welcome-slide1.png", QSize(492, 652)}, {"welcome-slide5.png", QSize(492, 652)},
        {"signin-empty.png", QSize()}, {"signin-bad-email.png", QSize()}, {"signin-short-password.png", QSize()},
        {"signup-empty.png", QSize()}, {"signup-mismatch.png", QSize()}, {"signup-repeated.png", QSize()},
        {"wifi-onboarding.png", QSize(800, 600)}, {"wifi-warning.png", QSize(350, 250)}, {"wifi-alert.png", QSize()},
    };
    const QDir written(QString::fromStdString(folder.path().string()));
    for (const Row& row : rows) {
        const QImage image(written.filePath(row.file));
        EXPECT_FALSE(image.isNull()) << row.file;
        // Rows with a default QSize only need to load; slides and the two Wi-Fi windows with a
        // size must match it exactly.
        if (row.size.isValid()) {
            EXPECT_EQ(row.size, image.size()) << row.file;
        }
    }
    // Each pair must differ, so a run where the slides or the sign-in error state changed nothing
    // in the drawing fails.
    EXPECT_NE(QImage(written.filePath("welcome-slide1.png")), QImage(written.filePath("welcome-slide5.png")));
    EXPECT_NE(QImage(written.filePath("signin-empty.png")), QImage(written.filePath("signin-bad-email.png")));
}

// Names of the .png files directly in folder, as a set, so the outputs of two runs can be compared
// by equality.
std::set<std::string> picturesIn(const boost::filesystem::path& folder)
{
    std::set<std::string> files;
    for (const QString& name : QDir(QString::fromStdString(folder.string())).entryList({"*.png"}, QDir::Files))
        files.insert(name.toStdString());
    return files;
}

// A program copied out of its build folder finds no web engine module (it loads
// none from a build tree it is not part of): it says so, leaves out the web
// dialogs, and makes every other picture.
TEST(Screenshots, ACopiedProgramNamesTheMissingModuleAndMakesTheOtherPictures)
{
    bvTest::TempDir folder("bvscreenshots");
    // The copy sits at the top of the temporary folder, outside the build tree.
    const boost::filesystem::path copied = folder / "bvscreenshots";
    bvTest::copyFile(BV_SCREENSHOTS, copied);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder / "config").string()));
    // Runs one program with the shared environment into its own output folder and returns
    // everything it printed. EXPECT is used rather than ASSERT because gtest's ASSERT macros need
    // a function returning void and this lambda returns a string.
    const auto run = [&](const boost::filesystem::path& program, const boost::filesystem::path& shots, int status) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QString::fromStdString(program.string()), {QString::fromStdString(shots.string()), "english"});
        EXPECT_TRUE(process.waitForFinished(120000)) << process.errorString().toStdString();
        const QString said = QString::fromLocal8Bit(process.readAll());
        EXPECT_EQ(QProcess::NormalExit, process.exitStatus()) << said.toStdString();
        EXPECT_EQ(status, process.exitCode()) << said.toStdString();
        return said;
    };
    // The built program must exit 0; the copy must exit with status 1 while still making the
    // pictures it can.
    run(BV_SCREENSHOTS, folder / "built", 0);
    const QString said = run(copied, folder / "copied", 1);

    for (const char* window : {"onboarding", "sociallogin", "webpage"}) {
        // In QRegularExpression "." matches no newline by default, so the dialog's name and
        // "libbvwebview.so" must appear on one line of the copy's output.
        EXPECT_TRUE(said.contains(QRegularExpression(QString("not made: %1: .*libbvwebview\\.so").arg(window))))
            << window << " in: " << said.toStdString();
    }
    // erase returns 1 only if the picture was present, proving the built program made all three
    // web dialogs before they are removed.
    std::set<std::string> others = picturesIn(folder / "built");
    for (const char* picture : {"onboarding.png", "sociallogin.png", "webpage.png"})
        EXPECT_EQ(1u, others.erase(picture)) << picture;
    // More than 100 remaining pictures stops two runs that made almost nothing from passing as
    // equal.
    EXPECT_GT(others.size(), 100u);
    // The copy must have made exactly the remaining pictures: none of the web dialogs and nothing
    // else lost.
    EXPECT_EQ(others, picturesIn(folder / "copied"));
}

}  // namespace
