/*
 * Drives the update controller through its updater's signals and checks what it shows and emits:
 * the check timer's first and later intervals, announcing a ready update by card, banner and menu,
 * insisting on a mandatory one, forgetting a failed or refused one, and unpacking only a complete
 * download. Each test gets a fresh controller over an UpdateFace, with the application cache
 * pointed at a temporary folder and an in-memory Datafile as the record store. SetUp makes five
 * signal spies, and TearDown releases them before the controller. Updater signals are raised
 * directly, so the controller's slots run as if a worker had reported. Waits bounded by kWaitMs
 * let queued work settle.
 */
#include <functional>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <QtTest/QtTest>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "components/core/bvAIAppInfo.h"
#include "components/core/bvCORSha1.h"
#include "components/update_framework/bvUPConfig.h"
#include "components/update_framework/bvUPDatafile.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/ui/update/bvUIUpdateTestFace.h"
#include "tests/ui/update/bvUIUpdateTestOffer.h"
#include "ui/update/bvUIUpdateController.h"
#include "updater/bvUPVPNUpdater.h"

namespace fs = boost::filesystem;
using bvAPITest::ClientEnvironment;
using bvUITest::UpdateFace;
namespace Status = bvUP::VPN::Signals;

namespace {

// Upper bound for every qWaitFor here; qWaitFor returns as soon as its condition holds, so a
// generous bound only delays a failing test.
const int kWaitMs = 20000;

// Shorthand for the shared offer at version 3.9.666; `complete` decides whether all ten of its
// bytes count as downloaded.
bvUP::Config storedOffer(bool complete) { return bvUITest::storedOffer("3.9.666", complete); }

// Answers the next modal box with `button` once it is up.
void answerNextBox(QMessageBox::StandardButton button)
{
    // The zero-delay shot defers polling until the event loop runs, so the call that opens the box
    // can be made right after this returns; the box is then looked for every 10 ms.
    QTimer::singleShot(0, [button] {
        // Parentless, so it is freed by deleteLater once it has clicked.
        QTimer* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, button] {
            // Null until a modal QMessageBox is active, and also null for any other kind of modal
            // widget, so only a message box is answered.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped first, so each call answers exactly one box.
            poll->stop();
            poll->deleteLater();
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        });
        poll->start(10);
    });
}

// Debug messages collected while recordDebug is installed; the test that uses them clears them
// first.
QStringList debugLines;
// Handler that was in place before recordDebug; it is restored afterwards and also gets every
// message meanwhile, so normal logging goes on.
QtMessageHandler previousHandler = nullptr;

// Keeps only debug-level text, but passes every message of any type on to the earlier handler when
// there is one.
void recordDebug(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg)
        debugLines << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Members are built in declaration order, so cache and datafile exist before the face, and all of
// them before the controller made in SetUp.
class UpdateControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Done before the controller is made, so that it and its updater see the temporary cache
        // folder and the in-memory record store.
        bvAI::AppInfo::Default().overridePath(bvAI::kApplicationCachePath, cache.path());
        // Installs the fixture's in-memory Datafile as the application-wide one, so records
        // written through `datafile` are the ones the controller reads.
        bvUP::Datafile::ApplicationCache() = datafile;
        controller.reset(new bvUI::UpdateController(&face.account, &face.cards, &face.icon, &face.menu, &face.banner));
        ready.reset(new QSignalSpy(controller.get(), &bvUI::UpdateController::updateReady));
        mustApply.reset(new QSignalSpy(controller.get(), &bvUI::UpdateController::mustApplyUpdate));
        errors.reset(new QSignalSpy(controller.get(), &bvUI::UpdateController::updateError));
        started.reset(new QSignalSpy(controller.get(), &bvUI::UpdateController::updateStarted));
        declined.reset(new QSignalSpy(controller.get(), &bvUI::UpdateController::declinedMandatoryUpdate));
    }

    // The spies go before the controller they watch, and the controller goes before the face and
    // cache members it points to, which are destroyed after TearDown.
    void TearDown() override
    {
        ready.reset();
        mustApply.reset();
        errors.reset();
        started.reset();
        declined.reset();
        controller.reset();
    }

    // findChild returns the first QTimer child, or null when there is none; this is why callers
    // assert on it before use.
    QTimer* timer() { return controller->findChild<QTimer*>(); }

    // The report of a finished check, as the updater's worker gives it.
    void checkReports(bool downloaded, bool needsDownload, bool mandatory)
    {
        // Raises the updater's check-result signal with (downloaded, needsDownload, mandatory), so
        // the controller reacts as it would to a real check.
        controller->updater().sigUpdateCheckResult()(downloaded, needsDownload, mandatory);
    }

    // The sum of all five spied signals; zero means the controller emitted nothing at all.
    int emitted()
    {
        return ready->count() + mustApply->count() + errors->count() + started->count() + declined->count();
    }

    // Temporary folder standing in for the application cache; it is removed with the fixture.
    bvTest::TempDir cache{"bvui-update"};
    bvUP::Datafile datafile;  // in memory
    UpdateFace face;
    std::unique_ptr<bvUI::UpdateController> controller;
    std::unique_ptr<QSignalSpy> ready, mustApply, errors, started, declined;
};

// The first arming is a one-minute single shot (60000 ms) and logs "interval: 1". A second
// startTimer while the timer is armed changes nothing. After a check result with nothing to do,
// the timer is rearmed at 28800000 ms (8 × 3600 × 1000) and no signal is emitted.
TEST_F(UpdateControllerTest, ChecksAfterOneMinuteThenEveryEightHours)
{
    debugLines.clear();
    // Installed only around startTimer, so the captured lines are the ones it logs.
    previousHandler = qInstallMessageHandler(recordDebug);
    controller->startTimer();
    qInstallMessageHandler(previousHandler);
    ASSERT_TRUE(timer());
    EXPECT_TRUE(timer()->isActive());
    EXPECT_TRUE(timer()->isSingleShot());
    EXPECT_EQ(60000, timer()->interval());
    EXPECT_TRUE(debugLines.contains("interval: 1")) << debugLines.join("|").toStdString();

    controller->startTimer();
    EXPECT_EQ(60000, timer()->interval()) << "an armed timer is left alone";

    // Stopping the single shot leaves the timer inactive, as it is after firing, so the rearming
    // after the check can be seen.
    timer()->stop();  // as if it fired
    checkReports(false, false, false);
    // The rearming is waited for instead of checked at once, since it may come through queued
    // work.
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer()->isActive(); }, kWaitMs));
    EXPECT_EQ(28800000, timer()->interval());
    // This short wait lets any late queued signal arrive before emitted() counts.
    QTest::qWait(50);
    EXPECT_EQ(0, emitted());
}

// A check that reports a downloaded mandatory update emits updateReady and then mustApplyUpdate.
// Closing the box that follows counts as declining the update, but the timer stays armed and the
// menu entry stays.
TEST_F(UpdateControllerTest, AReadyMandatoryUpdateIsAnnouncedThenInsistedOn)
{
    QStringList order;
    QObject::connect(controller.get(), &bvUI::UpdateController::updateReady, [&] { order << "ready"; });
    QObject::connect(controller.get(), &bvUI::UpdateController::mustApplyUpdate, [&] { order << "must"; });
    // Queued before the report, because the box comes up while the check result is handled.
    answerNextBox(QMessageBox::Close);
    checkReports(true, false, true);
    // Close on the mandatory box leads to declinedMandatoryUpdate, which is the signal waited for
    // here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return declined->count() == 1; }, kWaitMs));
    EXPECT_EQ((QStringList{"ready", "must"}), order);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_TRUE(face.menuOffersUpdate());

    // Apply: the menu entry goes, and the unpack is asked for once the box is gone.
    bvTest::LogCapture log;
    answerNextBox(QMessageBox::Apply);
    // Apply hides the menu entry at once, but the unpack is requested only after the box has gone;
    // hence one check before the wait and one after it.
    controller->showMustApplyUpdate();
    EXPECT_FALSE(face.menuOffersUpdate());
    EXPECT_FALSE(log.containsText("Could not apply update")) << "not while the box is up";
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.containsText("Could not apply update"); }, kWaitMs));
    // This test stores no offer in the datafile, so applying only logs that no update is
    // available.
    EXPECT_TRUE(log.contains("ui", "WARN", "Could not apply update: an update is not available."));
    // Apply adds no second decline, and without a complete download no preparing card is shown.
    EXPECT_EQ(1, declined->count());
    EXPECT_EQ(QStringList{"New update available!"}, UpdateFace::titles())
        << "no preparing card without a complete download";
}

// A card is added only while the main window is hidden. With the window shown, the banner carries
// the news and the settings button gets a new icon.
TEST_F(UpdateControllerTest, AnnouncesWithACardOnlyWhileTheMainWindowIsHidden)
{
    ASSERT_TRUE(face.settingsButton());
    const QIcon before = face.settingsButton()->icon();
    // An earlier card stays: the update card queues behind it.
    bvUI::NotificationWidgetPtr earlier =
        bvUI::NotificationWidget::create(QString("Earlier"), QString("text"), 1);
    // Given a very long display time, so it is still up when the update card is queued behind it.
    face.cards.show(earlier, 10000000);
    controller->showUpdateNotification();
    // Both cards are alive at once; the update card waits in the queue instead of replacing the
    // earlier one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return UpdateFace::aliveCards().size() == 2; }, kWaitMs));
    EXPECT_EQ((QStringList{"Earlier", "New update available!"}), [] {
        QStringList titles = UpdateFace::titles();
        titles.sort();
        return titles;
    }());
    earlier->close();
    earlier.reset();  // a card lives while anyone holds it
    // Once the earlier card is gone, the queue's display time becomes the update card's 3000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return face.cards.displayTimeMs() == 3000; }, kWaitMs));
    // The closed frame goes from the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return UpdateFace::aliveCards().size() == 1; }, kWaitMs));
    const std::vector<UpdateFace::Card> cards = UpdateFace::aliveCards();
    EXPECT_EQ("New update available!", cards[0].title.toStdString());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The card is centred under the tray icon that UpdateFace places at x 600 with width 23,
    // giving a centre of 600 + 11. Its top is the screen top plus the icon's height of 22, less 8.
    EXPECT_EQ(QPoint(600 + 11 - cards[0].width / 2, screen.top() + 22 - 8), cards[0].topLeft);
    EXPECT_TRUE(face.window.updateAvailable);
    EXPECT_EQ("New update available!", face.bannerTitle().toStdString());

    // The banner is put in its connected state and the window is shown, the case in which no
    // further card is added.
    face.banner.showConnected();
    face.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&face.window));
    controller->showUpdateNotification();
    QTest::qWait(50);
    EXPECT_EQ(1u, UpdateFace::aliveCards().size()) << "the banner tells it instead";
    EXPECT_EQ("New update available!", face.bannerTitle().toStdString());
    EXPECT_FALSE(face.settingsButton()->icon().isNull());
    // A different cacheKey shows that the icon was replaced, not merely kept.
    EXPECT_NE(before.cacheKey(), face.settingsButton()->icon().cacheKey());
    face.window.hide();

}

// VerificationFailed on unpack emits updateError, deletes the cache's updater folder, clears the
// stored offer and the window's flag, and rearms the timer. A later Unpacked emits updateStarted
// and stops the timer.
TEST_F(UpdateControllerTest, AFailedUnpackForgetsTheUpdateAndAReadyOneStartsIt)
{
    ASSERT_TRUE(datafile.writeConfig(storedOffer(true)));
    face.window.updateAvailable = true;
    // Folder an unpack would use; it is created in advance so that its removal can be seen.
    const fs::path unpackFolder = cache / "updater";
    fs::create_directories(unpackFolder / "update");
    controller->updater().sigUnarchiveStatus()(Status::VerificationFailed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors->count() == 1; }, kWaitMs));
    EXPECT_FALSE(fs::exists(unpackFolder));
    bvUP::Config stored;
    datafile.readConfig(stored);
    EXPECT_FALSE(stored.isValid()) << "the next check starts afresh";
    EXPECT_FALSE(face.window.updateAvailable);
    EXPECT_TRUE(timer()->isActive());

    controller->updater().sigUnarchiveStatus()(Status::Unpacked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started->count() == 1; }, kWaitMs));
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(UpdateControllerTest, ApplyingShowsTheCardAndUnpacksOnlyACompleteDownload)
{
    bvTest::LogCapture log;
    // With no stored offer, applyUpdate only logs a warning and shows no card.
    controller->applyUpdate();
    EXPECT_TRUE(log.contains("ui", "WARN", "Could not apply update: an update is not available."));
    QTest::qWait(50);
    EXPECT_TRUE(UpdateFace::titles().isEmpty());

    // A complete record whose package bytes are not there fails its unpack.
    ASSERT_TRUE(datafile.writeConfig(storedOffer(true)));
    // With a complete record, the preparing card comes up and unarchiving is tried. It fails,
    // since no package file was ever written, which gives one updateError.
    controller->applyUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors->count() == 1; }, kWaitMs));
    EXPECT_EQ(QStringList{"Preparing update..."}, UpdateFace::titles());
    EXPECT_TRUE(log.contains("ui", "INFO", "Unarchiving update file..."));
}

// A check that asks for a download: the package comes from a server of the test.
TEST_F(UpdateControllerTest, ADownloadAskedForIsAnnouncedWhenComplete)
{
    // A local HTTPS server signed by the test authority serves the package. The stored offer
    // points at it and carries the body's SHA-1, so the download can complete and verify.
    bvTest::HttpsServer::Options options;
    options.authority = &ClientEnvironment::authority();
    bvTest::HttpsServer server(options);
    bvTest::HttpReply reply;
    reply.body = "package bytes";
    // The latency keeps the download running past the 200 ms wait below, so the timer can be seen
    // inactive mid-download.
    reply.latencyMs = 500;
    server.setReply("/p.zip", reply);
    bvUP::Config offer = storedOffer(false);
    offer.setUrl(server.url("/p.zip"));
    offer.setHash(bvUP::SHA1, bvCOR::Sha1(reply.body).str());
    offer.setTotalSize(std::uint64_t(0));
    ASSERT_TRUE(datafile.writeConfig(offer));

    controller->startTimer();
    // Stopped to stand for the fired first check.
    timer()->stop();
    checkReports(false, true, false);
    QTest::qWait(200);
    // While the download runs the timer stays off; it is armed again at the eight-hour interval
    // once updateReady is emitted.
    EXPECT_FALSE(timer()->isActive()) << "the download arms it";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready->count() == 1; }, kWaitMs));
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(28800000, timer()->interval());
    EXPECT_EQ(0, mustApply->count());
    EXPECT_TRUE(controller->isUpdateDownloaded());
}

// One start-up case: whether the offer is complete, its version, the version kept in
// Update.refused, and whether updateReady is expected on the first arming.
struct StartRow
{
    const char* what;
    bool complete;
    std::string version;  // empty: this client's own
    std::string refused;  // the refused version kept before the start
    bool announced;
};

// An offer an earlier run downloaded is announced as soon as the client has
// started, not only after the first check a minute later; one refused for
// good, one not newer than this client, and an incomplete one are not.
TEST_F(UpdateControllerTest, ADownloadedOfferIsAnnouncedRightAfterAStart)
{
    const std::vector<StartRow> rows{
        {"downloaded", true, "3.9.666", "", true},
        {"another version refused", true, "3.9.666", "3.9.665", true},
        {"refused before", true, "3.9.666", "3.9.666", false},
        {"not newer than this client", true, "", "", false},
        {"incomplete", false, "3.9.666", "", false},
    };
    // A file-backed Datafile in the cache folder, handed to each row's new updater so that the row
    // reads the offer it just wrote.
    const bvUP::Datafile records(bvUP::Datafile::FileKind, cache.path());
    for (const StartRow& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh controller per row, so each row's first startTimer is a first arming.
        controller.reset(new bvUI::UpdateController(&face.account, &face.cards, &face.icon, &face.menu, &face.banner));
        controller->updater().setDatafile(records);
        QSignalSpy announced(controller.get(), &bvUI::UpdateController::updateReady);
        bvUP::Config offer = storedOffer(row.complete);
        // An empty row version means this client's own version, which makes the offer not newer.
        offer.setNewVersion(row.version.empty() ? bvAI::AppInfo::Default().version() : row.version);
        ASSERT_TRUE(records.writeConfig(offer));
        // Any refused record from an earlier row is removed; a single line with the version is
        // written only for rows that name one.
        fs::remove(cache / "Update.refused");
        if (!row.refused.empty())
            bvTest::writeFile(cache / "Update.refused", row.refused + "\n");

        controller->startTimer();

        EXPECT_EQ(row.announced ? 1 : 0, announced.count());
        EXPECT_EQ(60000, timer()->interval()) << "the first check still comes a minute after the start";
        // Stopping and arming again checks that later armings do not repeat the start-up
        // announcement.
        timer()->stop();
        controller->startTimer();
        EXPECT_EQ(row.announced ? 1 : 0, announced.count()) << "only the first arming announces";
    }
}

// One way the updater can report an offer before the timer has ever been armed.
struct AnnouncedRow
{
    const char* what;
    std::function<void(bvUP::VPN::Updater&)> announce;
};

// An offer this run announced already, as a check or a download found it, is
// not announced again when that announcement arms the timer for the first time.
TEST_F(UpdateControllerTest, AnOfferAnnouncedBeforeTheFirstArmingIsAnnouncedOnce)
{
    const std::vector<AnnouncedRow> rows{
        {"a check finds it downloaded", [](bvUP::VPN::Updater& updater) { updater.sigUpdateCheckResult()(true, false, false); }},
        {"its download completes", [](bvUP::VPN::Updater& updater) { updater.sigDownloadFinished()(); }},
    };
    const bvUP::Datafile records(bvUP::Datafile::FileKind, cache.path());
    for (const AnnouncedRow& row : rows) {
        SCOPED_TRACE(row.what);
        controller.reset(new bvUI::UpdateController(&face.account, &face.cards, &face.icon, &face.menu, &face.banner));
        controller->updater().setDatafile(records);
        QSignalSpy announced(controller.get(), &bvUI::UpdateController::updateReady);
        // A complete offer stored in the file-backed records, as a finished download leaves it.
        ASSERT_TRUE(records.writeConfig(storedOffer(true)));

        // Raised before startTimer is ever called, so the controller's own arming after announcing
        // is the first one.
        row.announce(controller->updater());

        ASSERT_TRUE(QTest::qWaitFor([&] { return timer()->isActive(); }, kWaitMs));
        EXPECT_EQ(60000, timer()->interval()) << "the announcement armed the timer for the first time";
        QTest::qWait(50);
        // Exactly one updateReady: the first arming's start-up announcement does not repeat the
        // one just made.
        EXPECT_EQ(1, announced.count());
    }
}

// An update refused for good goes with its package and its menu entry, and a
// later check that offers it again neither downloads nor announces it.
TEST_F(UpdateControllerTest, ARefusedUpdateIsForgottenAndNotOfferedAgain)
{
    const bvUP::Datafile records(bvUP::Datafile::FileKind, cache.path());
    controller->updater().setDatafile(records);
    ASSERT_TRUE(records.writeConfig(storedOffer(true)));
    fs::create_directories(cache / "updater" / "update");
    face.window.updateAvailable = true;
    face.menu.showUpdate();

    // Writes the offer's version and a newline to Update.refused, clears the stored record,
    // deletes the updater folder, and clears both the window flag and the menu entry.
    controller->forgetRefusedUpdate();

    EXPECT_EQ("3.9.666\n", bvTest::readFile(cache / "Update.refused"));
    bvUP::Config stored;
    records.readConfig(stored);
    EXPECT_FALSE(stored.isValid());
    EXPECT_FALSE(fs::exists(cache / "updater"));
    EXPECT_FALSE(face.window.updateAvailable);
    EXPECT_FALSE(face.menuOffersUpdate());

    // The next check stores the same offer again, still to be downloaded.
    bvTest::LogCapture log;
    // The same version is stored again as not downloaded, as a new check would store it.
    ASSERT_TRUE(records.writeConfig(storedOffer(false)));
    controller->startTimer();
    timer()->stop();
    checkReports(false, true, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer()->isActive(); }, kWaitMs));
    EXPECT_EQ(28800000, timer()->interval());
    // Although the check asked for a download, the refused version is not downloaded.
    EXPECT_FALSE(log.containsText("Downloading update file...")) << log.dump();
    ASSERT_TRUE(records.writeConfig(storedOffer(true)));
    timer()->stop();
    // Even reported as downloaded and mandatory, the refused version makes the controller emit
    // nothing, and the timer is just rearmed.
    checkReports(true, false, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer()->isActive(); }, kWaitMs));
    QTest::qWait(50);
    EXPECT_EQ(0, emitted());
}

}  // namespace
