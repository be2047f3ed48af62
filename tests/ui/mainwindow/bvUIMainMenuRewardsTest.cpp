// The rewards page against a mock web API: the request check every completion
// uses, the list and its clicks, the confirmation resend, and sharing the link.
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThread>
#include <QUrlQuery>

#include "tests/fixtures/bvTestHttpsServer.h"
#include "tests/support/bvTestLogCapture.h"
#include "tests/ui/mainwindow/bvUIMainMenuPagesFixture.h"
#include "ui/signin/bvUIFacebookLoginDialog.h"
#include "components/net/http/bvNETCertificateManager.h"

namespace bvUIPagesTest {
namespace {

// The mock keys its stored replies and its recorded calls on this path, so reply, waitForCalls and
// callsTo must all be given the same string.
const char* const kRewardsPath = "/v3/subscriber_rewards";
const char* const kReferralPath = "/v2/subscriber_referral_link";

// The return code object carries no entry, yet says the call failed.
class EmptyErrorRequest : public bvAPITest::EchoRequest
{
protected:
    // Reports an API error but adds nothing to the error list. The row that uses it checks that
    // such a call still counts as failed, with no log line and no session signal.
    bvAPI::StatusCode parseJSONReturnCode(JSONValue, bvAPI::ErrorList&) override { return bvAPI::kStatusAPIError; }
};

using RequestCheck = PagesTest;

// Each row sets up how one echo request goes wrong and performs it. It then checks three things
// for that row: what checkForRequestErrors returns, whether exactly one INFO line naming
// EchoRequest was logged, and whether invalidAPISession fired and with what text.
TEST_F(RequestCheck, FailuresAreEveryStatusButSuccessAndOnlySessionErrorsEndTheSession)
{
    struct Row
    {
        const char* name;
        std::function<void(bvAPI::Request&)> prepare;  // how the call goes wrong
        bool empty;                                    // the return code object has no entry
        // This is the first argument to checkForRequestErrors. The "transfer code 7" and "network
        // error" rows use the same responder, fixed(0, 7), but pass 7 and 0. Only the row passing
        // 7 expects the "failed with error code: 7" line, so that line follows this argument and
        // not the responder.
        int networkCodeArg;                            // what the handler passes in
        bool failed;
        std::string logLine;  // the INFO line expected, "" for none
        // A null string means the session signal must not fire. Otherwise it is the one message
        // the signal must carry.
        QString invalidSession;
    };
    // Builds a prepare step that leaves the request alone and stores the reply the mock gives for
    // the echo path.
    const auto answer = [this](bvTest::MockWebApi::Reply r) {
        return [this, r](bvAPI::Request&) { mock.setReply("/v2/test_echo", r); };
    };
    // Builds a prepare step that swaps the request's responder for a FixedResponder with the given
    // HTTP status and code, so the mock is never asked.
    const auto fixed = [](int http, int code) {
        return [http, code](bvAPI::Request& request) {
            request.setResponder(boost::make_shared<bvAPITest::FixedResponder>(http, code));
        };
    };
    // The body is a normal success, so only the 500 status can make this row fail.
    bvTest::MockWebApi::Reply serverError = bvTest::MockWebApi::success();
    serverError.status = 500;
    // A body that cannot be parsed as JSON, for the invalid-response row.
    bvTest::MockWebApi::Reply notJson;
    notJson.json = "not json";
    // Only API errors 21 and 3304 expect the session signal, each with the server's message. API
    // error 500 fails with neither a log line nor a signal. Only the last row expects no failure.
    const Row rows[] = {
        {"transfer code 7", fixed(0, 7), false, 7, true, "EchoRequest API failed with error code: 7", QString()},
        {"session ended", answer(bvTest::MockWebApi::apiError(21, "bye")), false, 0, true,
         "EchoRequest API call failed with API error: 21", "bye"},
        {"session error 3304", answer(bvTest::MockWebApi::apiError(3304, "gone")), false, 0, true,
         "EchoRequest API call failed with API error: 3304", "gone"},
        {"other API error", answer(bvTest::MockWebApi::apiError(500, "no")), false, 0, true, "", QString()},
        {"API error without entry", answer(bvTest::MockWebApi::success()), true, 0, true, "", QString()},
        {"invalid response", answer(notJson), false, 0, true, "", QString()},
        {"HTTP 500", answer(serverError), false, 0, true, "", QString()},
        {"network error", fixed(0, 7), false, 0, true, "", QString()},
        {"success", answer(bvTest::MockWebApi::success()), false, 0, false, "", QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A capture and a spy are built for every row, so each row checks its expected count of 0
        // or 1 against that row alone.
        bvTest::LogCapture log;
        QSignalSpy invalid(&menu, SIGNAL(invalidAPISession(QString)));
        std::unique_ptr<bvAPITest::EchoRequest> request(row.empty ? new EmptyErrorRequest : new bvAPITest::EchoRequest);
        request->setExpectsData(false);
        row.prepare(*request);
        request->perform();

        EXPECT_EQ(row.failed, menu.checkForRequestErrors(row.networkCodeArg, *request));
        const size_t infoLines = log.count("ui", "INFO", "EchoRequest API");
        EXPECT_EQ(row.logLine.empty() ? 0u : 1u, infoLines) << log.dump();
        if (!row.logLine.empty()) {
            EXPECT_TRUE(log.contains("ui", "INFO", row.logLine)) << log.dump();
        }
        // ASSERT stops the row before invalid.at(0) is read when the spy recorded nothing.
        ASSERT_EQ(row.invalidSession.isNull() ? 0 : 1, invalid.count());
        if (!row.invalidSession.isNull()) {
            EXPECT_EQ(row.invalidSession, invalid.at(0).at(0).toString());
        }
    }
}

// There are nine rewards in this order. Items 1 (add_device) and 5 (confirmed_subscriber) are
// completed. The later tests look items up by these indices: 4 twitter_follow, 6 love_brevanto, 7
// facebook_like, 8 x_y.
const char* const kRewardsJson = R"({"rewards":[
  {"code":"referring_subscriber","menu_title":"Refer","reward_title":"Refer T","reward_description":"Refer D"},
  {"code":"add_device","menu_title":"Device","reward_title":"Device T","reward_description":"Device D","completed":true},
  {"code":"use_for_5_days","menu_title":"Use","reward_title":"Use T","reward_description":"Use D"},
  {"code":"different_region","menu_title":"Region","reward_title":"Region T","reward_description":"Region D"},
  {"code":"twitter_follow","menu_title":"Follow","reward_title":"Follow T","reward_description":"Follow D"},
  {"code":"confirmed_subscriber","menu_title":"Confirm","reward_title":"Confirm T","reward_description":"Confirm D",
   "completed":true},
  {"code":"love_brevanto","menu_title":"Love","reward_title":"Love T","reward_description":"Love D"},
  {"code":"facebook_like","menu_title":"Like","reward_title":"Like T","reward_description":"Like D"},
  {"code":"x_y","menu_title":"New","reward_title":"New T","reward_description":"New D"}
]})";

// Tests of the rewards tab that reuse the pages fixture's mock, menu and ui.
class RewardsPage : public PagesTest
{
protected:
    // Opens the rewards tab with the mock's answers stored and drawn.
    void openWithRewards()
    {
        // Both replies are stored before the click, because the click sends both calls straight
        // away.
        reply(kRewardsPath, kRewardsJson);
        // The "?a=b&c" in the link and the "&" in the template let the sharing tests check that
        // both reach their targets whole.
        reply(kReferralPath, R"({"referral_link":"https://r.test/1?a=b&c","referral_email_template":"Join & go"})");
        invoke("on_free_rewards_clicked");
        ASSERT_TRUE(waitForCalls(kRewardsPath, 1));
        ASSERT_TRUE(waitForCalls(kReferralPath, 1));
        // The click draws from what was stored before the answers came, so the answers only show
        // after another drawRewards.
        menu.drawRewards();
        ASSERT_EQ(9, ui.free_reward_list->count());
    }
};

TEST_F(RewardsPage, TheTabAsksForRewardsAndLinkAndShowsTheAnswerAtTheNextDrawing)
{
    reply(kRewardsPath, kRewardsJson);
    reply(kReferralPath, R"({"referral_link":"https://r.test/1"})");
    // The click switches pages and draws at once, before either answer is back.
    invoke("on_free_rewards_clicked");
    // Drawn from what was stored before the answers came.
    EXPECT_EQ(0, ui.free_reward_list->count());
    EXPECT_EQ(ui.free_reward_page, ui.free_stackedWidget->currentWidget());
    EXPECT_EQ(ui.free_reward_intro_page, ui.free_reward_stackedWidget->currentWidget());
    // Until the answers are drawn, the resend button shows and the mail links stay hidden.
    EXPECT_FALSE(ui.free_reward_add_device_v3_resend->isHidden());
    EXPECT_TRUE(ui.free_reward_add_device_v3_email->isHidden());

    ASSERT_TRUE(waitForCalls(kRewardsPath, 1));
    ASSERT_TRUE(waitForCalls(kReferralPath, 1));
    EXPECT_EQ(kSession, callsTo(kRewardsPath)[0].session);
    EXPECT_EQ("A9993E364706816ABA3E25717850C26C9CD0D89D", callsTo(kReferralPath)[0].field("device_id"));
    EXPECT_EQ(0, ui.free_reward_list->count());

    // Drawing after both answers are in gives one list item per reward.
    menu.drawRewards();
    ASSERT_EQ(9, ui.free_reward_list->count());
    QListWidgetItem* open = ui.free_reward_list->item(0);
    EXPECT_EQ("Refer", open->text());
    // An open item has grey text and is enabled but not selectable. A completed item is lighter
    // and has no flags at all.
    EXPECT_EQ(QColor(119, 119, 119), open->foreground().color());
    EXPECT_EQ(Qt::ItemIsEnabled, open->flags());
    // Role 4 holds the reward's code string.
    EXPECT_EQ("referring_subscriber", open->data(4).toString());
    EXPECT_TRUE(samePicture(QPixmap(":/referring_subscriber_blue"), open->icon().pixmap(56, 56)));
    QListWidgetItem* done = ui.free_reward_list->item(1);
    EXPECT_EQ(QColor(193, 193, 193), done->foreground().color());
    EXPECT_EQ(Qt::NoItemFlags, done->flags());
    // The completed item is not enabled, so its icon is compared in Disabled mode to the "_grey"
    // picture. Open items are compared to "_blue".
    EXPECT_TRUE(samePicture(QPixmap(":/add_device_grey"), done->icon().pixmap(56, 56, QIcon::Disabled)));
    // The e-mail is confirmed: the links can be mailed, nothing to resend.
    EXPECT_FALSE(ui.free_reward_add_device_v3_email->isHidden());
    // This follows confirmed_subscriber (item 5) being completed in kRewardsJson.
    EXPECT_TRUE(ui.free_reward_add_device_v3_resend->isHidden());
    // Open rewards fill their pages' labels; completed ones leave them alone.
    EXPECT_EQ("Use T", ui.free_reward_use_title->text());
    EXPECT_EQ("Region D", ui.free_reward_region_description->text());
    // add_device is completed, so its page title keeps whatever text it had before.
    EXPECT_NE("Device T", ui.free_reward_add_device_v3_title->text());

    // A later failure changes nothing that was stored.
    bvTest::MockWebApi::Reply broken = bvTest::MockWebApi::success("{}");
    broken.status = 500;
    mock.setReply(kRewardsPath, broken);
    // The refresh sends a second rewards call, and waitForCalls(…, 2) waits for it. Drawing
    // afterwards still finds the nine stored rewards.
    menu.updateRewards();
    ASSERT_TRUE(waitForCalls(kRewardsPath, 2));
    menu.drawRewards();
    EXPECT_EQ(9, ui.free_reward_list->count());
}

TEST_F(RewardsPage, AnEndedSessionIsReportedOnceFromTheGuiThread)
{
    // API error 20 is expected to end the session, with its message passed on.
    mock.setReply(kRewardsPath, bvTest::MockWebApi::apiError(20, "Please sign in again"));
    QSignalSpy invalid(&menu, SIGNAL(invalidAPISession(QString)));
    QThread* emittedOn = nullptr;
    // Records the thread the signal is emitted on, to compare with the application's GUI thread.
    QObject::connect(&menu, &bvUI::MainMenu::invalidAPISession, [&] { emittedOn = QThread::currentThread(); });
    menu.updateRewards();
    ASSERT_TRUE(QTest::qWaitFor([&] { return invalid.count() == 1; }, kWaitMs));
    EXPECT_EQ("Please sign in again", invalid.at(0).at(0).toString());
    EXPECT_EQ(QApplication::instance()->thread(), emittedOn);
    // Waits a further 200 ms, then checks the signal still fired only once.
    QTest::qWait(200);
    EXPECT_EQ(1, invalid.count());
}

// Answers that arrive after the window is gone find nothing to write to.
TEST_F(RewardsPage, AnswersAfterTheWindowIsGoneDoNothing)
{
    // The 300 ms latency makes this answer arrive after the window is deleted.
    bvTest::MockWebApi::Reply slow = bvTest::MockWebApi::success(kRewardsJson, bvTest::MockWebApi::kAccountCall);
    slow.latencyMs = 300;
    mock.setReply(kRewardsPath, slow);
    // If this session error reached the deleted window, it would fire the spied signal.
    mock.setReply(kReferralPath, bvTest::MockWebApi::apiError(20, "bye"));
    auto* window = new bvUI::MainMenu(&accounts, &account);
    QSignalSpy invalid(window, SIGNAL(invalidAPISession(QString)));
    window->updateRewards();
    // Also starts the usage graph's call to /v2/feature_counters, so that answer also arrives
    // after the delete.
    window->updateUsageGraph();
    delete window;
    ASSERT_TRUE(waitForCalls(kRewardsPath, 1));
    ASSERT_TRUE(waitForCalls("/v2/feature_counters", 1));
    // 500 ms is longer than the 300 ms latency, so every answer has arrived before the count is
    // checked.
    QTest::qWait(500);
    EXPECT_EQ(0, invalid.count());
}

TEST_F(RewardsPage, AnUnknownCodeGetsAGenericPictureByItsLength)
{
    openWithRewards();
    // "love_brevanto" has 13 letters, "x_y" 3: both odd, the second picture.
    EXPECT_TRUE(samePicture(QPixmap(":/generic_reward2_blue"), ui.free_reward_list->item(6)->icon().pixmap(56, 56)));
    EXPECT_TRUE(samePicture(QPixmap(":/generic_reward2_blue"), ui.free_reward_list->item(8)->icon().pixmap(56, 56)));
    EXPECT_FALSE(samePicture(QPixmap(":/generic_reward1_blue"), ui.free_reward_list->item(8)->icon().pixmap(56, 56)));
    // This picture must exist, so the inequality above is not passing merely because it compares
    // against a null pixmap.
    EXPECT_FALSE(QPixmap(":/generic_reward1_grey").isNull());
}

TEST_F(RewardsPage, AClickOpensTheRewardsPageOrActsAtOnce)
{
    openWithRewards();
    struct Row
    {
        int row;
        QWidget* page;  // null: the click acts without a page
        const char* genericTitle;
    };
    // Item 0 (referring_subscriber) opens the love page. Items 6 and 8 share the generic page,
    // which takes each reward's own title.
    const Row rows[] = {
        {0, ui.free_reward_love, nullptr},       {2, ui.free_reward_use, nullptr},
        {3, ui.free_reward_region, nullptr},     {6, ui.free_reward_generic, "Love T"},
        {8, ui.free_reward_generic, "New T"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row);
        // Each row starts from the intro page, so a click that changed nothing would fail the page
        // check.
        ui.free_reward_stackedWidget->setCurrentWidget(ui.free_reward_intro_page);
        emit ui.free_reward_list->itemClicked(ui.free_reward_list->item(row.row));
        EXPECT_EQ(row.page, ui.free_reward_stackedWidget->currentWidget());
        if (row.genericTitle) {
            EXPECT_EQ(row.genericTitle, ui.free_reward_generic_title->text());
        }
    }

    // A completed entry does nothing.
    ui.free_reward_stackedWidget->setCurrentWidget(ui.free_reward_intro_page);
    emit ui.free_reward_list->itemClicked(ui.free_reward_list->item(1));
    EXPECT_EQ(ui.free_reward_intro_page, ui.free_reward_stackedWidget->currentWidget());

    // The reply must be stored before the click, because the click itself sends the completion
    // report.
    reply("/v2/subscriber_reward_completed", "{}");
    // twitter_follow opens the follow link, leaves the page as it was and reports its code as
    // completed.
    emit ui.free_reward_list->itemClicked(ui.free_reward_list->item(4));
    EXPECT_EQ(ui.free_reward_intro_page, ui.free_reward_stackedWidget->currentWidget());
    ASSERT_EQ(1, desktop.opened.size());
    EXPECT_EQ("https://intent.test/intent/follow?screen_name=brevantotest", desktop.opened[0].toString());
    // The report ran on the click itself.
    ASSERT_EQ(1u, callsTo("/v2/subscriber_reward_completed").size());
    EXPECT_EQ("twitter_follow", callsTo("/v2/subscriber_reward_completed")[0].field("code"));

    // facebook_like opens the social link and sends a second report with its own code.
    emit ui.free_reward_list->itemClicked(ui.free_reward_list->item(7));
    ASSERT_EQ(2, desktop.opened.size());
    EXPECT_EQ("https://social.test/brevanto", desktop.opened[1].toString());
    ASSERT_EQ(2u, callsTo("/v2/subscriber_reward_completed").size());
    EXPECT_EQ("facebook_like", callsTo("/v2/subscriber_reward_completed")[1].field("code"));
}

TEST_F(RewardsPage, TheResendSaysSentOnlyWhenTheServiceTookIt)
{
    const char* const path = "/v2/request_confirmation_email";
    // A refused call must leave the button ready to try again.
    mock.setReply(path, bvTest::MockWebApi::apiError(500, "no"));
    invoke("on_free_reward_email_resend_clicked");
    EXPECT_EQ("Resend Confirmation Email", ui.free_reward_email_resend->text());
    EXPECT_TRUE(ui.free_reward_email_resend->isEnabled());

    reply(path, "{}");
    invoke("on_free_reward_email_resend_clicked");
    EXPECT_EQ("Confirmation email sent!", ui.free_reward_email_resend->text());
    EXPECT_FALSE(ui.free_reward_email_resend->isEnabled());
    // One call from each click, failed or not.
    EXPECT_EQ(2u, callsTo(path).size());
}

// A text wider than the button is shrunk until it fits, and stays so once the
// button is ready again.
TEST_F(RewardsPage, TheResetResendButtonKeepsItsFittedFont)
{
    QPushButton* button = ui.free_reward_email_resend;
    // 60 pixels is narrower than the button's text.
    button->setFixedWidth(60);
    invoke("resetEmailButton");
    EXPECT_EQ("Resend Confirmation Email", button->text());
    EXPECT_TRUE(button->isEnabled());
    button->ensurePolished();
    // A pixel size above zero shows the font was set in pixels; the stylesheet is printed if the
    // size is not below 13.
    const int pixels = button->font().pixelSize();
    EXPECT_GT(pixels, 0);
    EXPECT_LT(pixels, 13) << button->styleSheet().toStdString();
    // The fitted text's width must not exceed the button's.
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
}

class Sharing : public RewardsPage
{
protected:
    // Starts an HTTPS server signed by the test environment's authority and adds that authority's
    // certificate to the manager as "cacert". Both graphApiHost and socialNetwork are then pointed
    // at the server's local port, so Graph posts land here.
    Sharing()
    {
        bvTest::HttpsServer::Options options;
        options.authority = &bvAPITest::ClientEnvironment::authority();
        graph.reset(new bvTest::HttpsServer(options));
        bvNET::CertificateManager::instance().addCertificate("cacert",
                                                             bvAPITest::ClientEnvironment::authority().certificateFile());
        bvUI::HostTable table = bvUI::hostTable();
        table.graphApiHost = "127.0.0.1:" + QString::number(graph->port());
        table.socialNetwork = table.graphApiHost;
        bvUI::setHostTable(table);
    }

    // Sets what the server answers on /v2.5/me/feed.
    void graphAnswers(int status, const std::string& body)
    {
        bvTest::HttpReply answer;
        answer.status = status;
        answer.body = body;
        graph->setReply("/v2.5/me/feed", answer);
    }

    // Keeps only the POST requests the server recorded, in the order they came.
    std::vector<bvTest::RecordedRequest> posts()
    {
        std::vector<bvTest::RecordedRequest> found;
        for (const bvTest::RecordedRequest& request : graph->requests())
            if (request.method == "POST")
                found.push_back(request);
        return found;
    }

    // Resetting this pointer stops the server, which makes later posts fail to connect.
    std::unique_ptr<bvTest::HttpsServer> graph;
};

TEST_F(Sharing, APostSignsInFirstThenPostsAndAnErrorKeepsThePage)
{
    openWithRewards();
    invoke("on_free_reward_love_facebook_clicked");
    EXPECT_EQ(ui.free_reward_share_facebook, ui.free_reward_stackedWidget->currentWidget());
    ui.free_reward_share_facebook_status->setPlainText("Hello");

    graphAnswers(200, R"({"id":"1_2"})");
    invoke("on_free_reward_share_facebook_post_clicked");
    // The login dialog may be a child of the menu or a top-level window, so both places are
    // searched.
    auto* dialog = menu.findChild<bvUI::FacebookLoginDialog*>();
    if (!dialog)
        for (QWidget* widget : QApplication::topLevelWidgets())
            if ((dialog = qobject_cast<bvUI::FacebookLoginDialog*>(widget)))
                break;
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    // Nothing is posted until the dialog supplies a token.
    EXPECT_TRUE(posts().empty());

    // The token's arrival sends the post with the token, the stored referral link and the typed
    // message. A 200 answer leads back to the love page.
    emit dialog->authenticated("fb-token");
    ASSERT_EQ(1u, posts().size());
    const bvTest::HeaderList expected{
        {"access_token", "fb-token"}, {"link", "https://r.test/1?a=b&c"}, {"message", "Hello"}};
    EXPECT_EQ(expected, posts()[0].parts);
    EXPECT_EQ(ui.free_reward_love, ui.free_reward_stackedWidget->currentWidget());
    dialog->hide();

    // A refused token: the page stays, and the next post signs in again.
    invoke("on_free_reward_love_facebook_clicked");
    EXPECT_EQ("Hello", ui.free_reward_share_facebook_status->toPlainText());
    // A 400 answer with Graph error code 190: one more post is made, but the page stays.
    graphAnswers(400, R"({"error":{"message":"expired","code":190}})");
    invoke("on_free_reward_share_facebook_post_clicked");
    ASSERT_EQ(2u, posts().size());
    EXPECT_EQ(ui.free_reward_share_facebook, ui.free_reward_stackedWidget->currentWidget());
    // After the refusal the token is not reused: the click shows the dialog again and sends no
    // post.
    invoke("on_free_reward_share_facebook_post_clicked");
    EXPECT_EQ(2u, posts().size());
    EXPECT_TRUE(dialog->isVisible());
    dialog->hide();
}

TEST_F(Sharing, AGraphErrorWithSuccessStatusOrNoAnswerIsNoPost)
{
    openWithRewards();
    invoke("on_free_reward_love_facebook_clicked");
    // The status is 200, but an error object in the body still counts as failure, so the page
    // stays.
    graphAnswers(200, R"({"error":{"message":"rate","code":4}})");
    // Calls the token slot directly, skipping the dialog.
    QMetaObject::invokeMethod(&menu, "facebookAuthenticated", Qt::DirectConnection, Q_ARG(QString, "fb-token"));
    EXPECT_EQ(ui.free_reward_share_facebook, ui.free_reward_stackedWidget->currentWidget());

    // The Graph host refuses connections: nothing was posted.
    graph.reset();
    // With the server gone the post cannot connect, and the share page stays.
    invoke("on_free_reward_share_facebook_post_clicked");
    EXPECT_EQ(ui.free_reward_share_facebook, ui.free_reward_stackedWidget->currentWidget());
}

TEST_F(Sharing, TweetMailAndClipboardCarryTheLinkEncoded)
{
    openWithRewards();
    invoke("on_free_reward_love_twitter_clicked");
    invoke("on_free_reward_love_email_clicked");
    ASSERT_EQ(2, desktop.opened.size());

    const QUrl tweet = desktop.opened[0];
    EXPECT_EQ("intent.test", tweet.host());
    EXPECT_EQ("/intent/tweet", tweet.path());
    const QUrlQuery tweetQuery(tweet);
    // The tweet link carries exactly one query item, named "text".
    EXPECT_EQ(QStringList{"text"}, QStringList{tweetQuery.queryItems().value(0).first});
    EXPECT_EQ(1, tweetQuery.queryItems().size());
    // Decoded, the text still holds the whole link, "?a=b&c" included. That is only possible if
    // the link was encoded in the tweet URL.
    EXPECT_EQ("I took back my online privacy with @brevantotest. Encrypt your Internet connection for free with bonus "
              "data. https://r.test/1?a=b&c",
              tweetQuery.queryItemValue("text", QUrl::FullyDecoded));

    const QUrl mail = desktop.opened[1];
    EXPECT_EQ("mailto", mail.scheme());
    const QUrlQuery mailQuery(mail);
    // Exactly two query items: subject and body. The body "Join & go" comes back whole, so its "&"
    // did not split it.
    EXPECT_EQ(2, mailQuery.queryItems().size());
    EXPECT_EQ("Check out Brevanto!", mailQuery.queryItemValue("subject", QUrl::FullyDecoded));
    EXPECT_EQ("Join & go", mailQuery.queryItemValue("body", QUrl::FullyDecoded));

    invoke("on_free_reward_love_copy_and_paste_clicked");
    EXPECT_EQ("https://r.test/1?a=b&c", QApplication::clipboard()->text(QClipboard::Clipboard));
    EXPECT_EQ("Copied", ui.free_reward_love_copy_and_paste->text());
    EXPECT_FALSE(ui.free_reward_love_copy_and_paste->isEnabled());
    // Copying disables the button and starts a reset timer of kResetMs.
    QTimer* timer = buttonResetTimer();
    ASSERT_TRUE(timer);
    EXPECT_EQ(kResetMs, timer->interval());
    // Setting another text shows that timerDone writes its own text and does not just restore the
    // old one.
    ui.free_reward_love_copy_and_paste->setText("Copy");
    // What the timer runs when it fires.
    timer->stop();
    invoke("timerDone");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.free_reward_love_copy_and_paste->isEnabled(); }, kWaitMs));
    // The "&&" is how a button text shows a single "&".
    EXPECT_EQ("Copy && Paste the link", ui.free_reward_love_copy_and_paste->text());
}

}  // namespace
}  // namespace bvUIPagesTest
