// The error and status screens: pop-up, banner, page and look, the fallback to
// the previous region and the retries of attempts that never connected.
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <gtest/gtest.h>

#include "tests/ui/support/bvUIApplicationScreensTestSupport.h"
#include "ui/platform/bvUIHosts.h"
#include "ui_bvUIMainMenu.h"

namespace {

using bvUITest::ScreensRig;

constexpr int kErrorQuietMs = 1500;
const char* const kPageBefore = "menuPage";

struct ErrorRow
{
    const char* slot;
    void (bvUI::Application::Impl::*handler)();
    bool windowShown;
    const char* popupTitle;  // "" when no pop-up is wanted
    std::string popupText;
    const char* banner;  // the banner's title afterwards; "" when left clear
    const char* page;
    const char* look;  // "red", "none" (left alone) or "any" (the map's business)
};

std::string supportText()
{
    return "Please contact our support team at <b>" + bvUI::hostTable().supportEmail.toStdString() + "</b> for help.";
}

// Each screen from a hidden window on the menu page with a clear banner; the
// retry rows run with the retries used up and equal region codes.
const std::vector<ErrorRow> kScreens{
    {"showNoInternetReconnecting", &bvUI::Application::Impl::showNoInternetReconnecting, false, "No internet detected",
     "You are not connected to the internet. Make sure it's working and we'll reconnect you.",
     "No internet connection", kPageBefore, "any"},
    {"showNoInternetDetectedError", &bvUI::Application::Impl::showNoInternetDetectedError, false,
     "No internet detected", "It seems you are not currently connected to the internet.", "No internet connection",
     "noInternetPage", "none"},
    {"showNoInternetDetectedError", &bvUI::Application::Impl::showNoInternetDetectedError, true, "", "",
     "No internet connection", "noInternetPage", "none"},
    {"showHotspotDetectedError", &bvUI::Application::Impl::showHotspotDetectedError, false, "Hotspot detected",
     "It seems you are behind a Wi-Fi hotspot that requires sign in.", "No internet connection", "hotspotPage",
     "none"},
    {"showHotspotDetectedError", &bvUI::Application::Impl::showHotspotDetectedError, true, "", "", "", "hotspotPage",
     "none"},
    {"showProxyDetectedError", &bvUI::Application::Impl::showProxyDetectedError, false, "Proxy server detected",
     "It seems you are behind a proxy server that requires sign in.", "No internet connection",
     "waitingForProxyAuthPage", "none"},
    {"showProxyDetectedError", &bvUI::Application::Impl::showProxyDetectedError, true, "", "", "",
     "waitingForProxyAuthPage", "none"},
    {"showHotspotError", &bvUI::Application::Impl::showHotspotError, false, "Hotspot detected",
     "A Wi-Fi hotspot is preventing a connection to the Brevanto network.", "Hotspot detected", kPageBefore, "red"},
    {"showHTTPProxyError", &bvUI::Application::Impl::showHTTPProxyError, false, "HTTP proxy detected",
     "A HTTP proxy is preventing a connection to the Brevanto network.", "HTTP proxy detected", kPageBefore, "red"},
    {"showTunnelDriverLoadError", &bvUI::Application::Impl::showTunnelDriverLoadError, false, "Tunnel driver issue",
     supportText(), "Tunnel driver issue", kPageBefore, "red"},
    {"showAuthFailedError", &bvUI::Application::Impl::showAuthFailedError, false, "Oops.",
     "Looks like a minor issue on our end. Please try again in a minute or two.", "Oops!", kPageBefore, "red"},
    {"showVPNFatalError", &bvUI::Application::Impl::showVPNFatalError, false, "Secure tunnel issue",
     "Oops, looks like we couldn't establish a secure connection. Please try again!", "Oops!", kPageBefore, "red"},
    {"showNoServersFoundError", &bvUI::Application::Impl::showNoServersFoundError, false, "No servers found",
     "Could not find any servers to connect to. Please check your internet connection.", "No servers found",
     kPageBefore, "red"},
    {"showConnectedByAnotherUserError", &bvUI::Application::Impl::showConnectedByAnotherUserError, false,
     "Could not connect", "Brevanto is connected by another user on this computer.", "Could not connect", kPageBefore,
     "red"},
    {"showNoConnectableServersError", &bvUI::Application::Impl::showNoConnectableServersError, false,
     "Could not connect", "Please check your internet connection and try again.", "Could not connect", kPageBefore,
     "none"},
};

TEST(ApplicationErrors, EachScreenShowsItsPopupBannerPageAndLook)
{
    ScreensRig screens;
    auto& app = screens.app();
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getConnectingState());
    app.noConnectableServersRetries = 2;
    app.previousRegionCode = bvACC::RegionCountryCode("DE");
    app.account.setRegionCountryCode(bvACC::RegionCountryCode("DE"));

    for (const ErrorRow& row : kScreens) {
        const std::string what = std::string(row.slot) + (row.windowShown ? " (window shown)" : "");
        app.mainMenu.setVisible(row.windowShown);
        screens.dropCards();
        app.inAppNotifyController.showConnected();
        screens.setPage(kPageBefore);
        screens.clearLook();

        (app.*row.handler)();

        const auto cards = screens.cards();
        if (*row.popupTitle) {
            ASSERT_EQ(1u, cards.size()) << what;
            EXPECT_EQ(row.popupTitle, cards[0].title.toStdString()) << what;
            EXPECT_EQ(row.popupText, cards[0].text.toStdString()) << what;
        } else {
            EXPECT_TRUE(cards.empty()) << what << " showed a pop-up";
        }
        EXPECT_EQ(row.banner, screens.bannerTitle().toStdString()) << what;
        EXPECT_EQ(row.page, screens.currentPage()) << what;
        if (std::string(row.look) != "any") {
            const std::string look = std::string(row.look) == "none" ? "other" : row.look;
            EXPECT_EQ(look, screens.look()) << what;
        }
    }
    app.mainMenu.hide();
}

// Puts a catalogue in force while it lives.
class CatalogueInForce
{
public:
    explicit CatalogueInForce(QTranslator& catalogue) : m_catalogue(catalogue)
    {
        QCoreApplication::installTranslator(&m_catalogue);
    }
    ~CatalogueInForce() { QCoreApplication::removeTranslator(&m_catalogue); }
    CatalogueInForce(const CatalogueInForce&) = delete;
    CatalogueInForce& operator=(const CatalogueInForce&) = delete;

private:
    QTranslator& m_catalogue;
};

// The support text is put together from two pieces of each catalogue around
// the address; every language goes on after the address its own way (German
// with a comma, Japanese with a particle), and none with a space before a
// punctuation mark: "…@brevanto.com, um Hilfe zu erhalten.".
TEST(ApplicationErrors, TheSupportTextHasNoSpaceBeforePunctuationInAnyLanguage)
{
    ScreensRig screens;
    auto& app = screens.app();
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getConnectingState());
    const QFileInfoList catalogues = QDir(":/").entryInfoList({"*.qm"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(catalogues.isEmpty());
    // A closing or ending mark; the Spanish opening marks are Unicode's "other"
    // punctuation too, but open what follows.
    const QRegularExpression spaceBeforeMark(R"(\s(?![¡¿])[\p{Po}\p{Pe}\p{Pf}])",
                                             QRegularExpression::UseUnicodePropertiesOption);
    const QString address = bvUI::hostTable().supportEmail;
    for (const QFileInfo& file : catalogues) {
        const std::string language = file.baseName().toStdString();
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(file.filePath())) << language;
        std::vector<bvUITest::SeenCard> cards;
        {
            const CatalogueInForce inForce(catalogue);
            screens.dropCards();
            app.showTunnelDriverLoadError();
            cards = screens.cards();
        }
        ASSERT_EQ(1u, cards.size()) << language;
        const QString seen = QTextDocumentFragment::fromHtml(cards[0].text).toPlainText();
        EXPECT_TRUE(seen.contains(address)) << language << ": " << seen.toStdString();
        const QRegularExpressionMatch spaced = spaceBeforeMark.match(seen);
        EXPECT_FALSE(spaced.hasMatch()) << language << ": \"" << spaced.captured().toStdString() << "\" in "
                                        << seen.toStdString();
    }
}

// Leaving a no-network page: back to the sign-in page the user was on, or to
// the menu, but never away from the Wi-Fi security page.
TEST(ApplicationErrors, LeavingTheNoNetworkPagesReturnsToWhereTheUserWas)
{
    struct Case
    {
        const char* signIn;
        bool registerChosen;
        bool loginChosen;
        const char* pageBefore;
        const char* pageAfter;
    };
    const std::vector<Case> cases{
        {"loggedOut", true, false, "noInternetPage", "registerPage"},
        {"signingIn", false, true, "hotspotPage", "loginPage"},
        {"loggedOut", false, false, "noInternetPage", "noInternetPage"},
        {"loggedIn", true, false, "waitingForProxyAuthPage", "menuPage"},
        {"loggedIn", false, false, "wifiSecurityPage", "wifiSecurityPage"},
    };
    ScreensRig screens;
    auto& app = screens.app();
    auto& login = app.loginStateMachine;
    for (const Case& c : cases) {
        const std::string signIn = c.signIn;
        QState* state = signIn == "loggedOut"   ? login.getLoggedOutState()
                        : signIn == "signingIn" ? login.getSigningInState()
                                                : login.getLoggedInState();
        screens.enterStates(state, app.connectionStateMachine.getDisconnectedState());
        app.mainMenu.registerChosen = c.registerChosen;
        app.mainMenu.loginChosen = c.loginChosen;
        screens.setPage(c.pageBefore);
        app.hideNoInternetDetectedError();
        EXPECT_EQ(c.pageAfter, screens.currentPage()) << c.signIn << " from " << c.pageBefore;
    }
}

// No servers for a newly picked region: back to the region that last worked and
// one start there; when that fails too, only the report.
TEST(ApplicationErrors, NoServersFallsBackToThePreviousRegionOnce)
{
    ScreensRig screens;
    auto& app = screens.app();
    ASSERT_TRUE(screens.connectToHelper());
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getDisconnectedState());
    app.previousRegionCode = bvACC::RegionCountryCode("DE");
    app.account.setRegionCountryCode(bvACC::RegionCountryCode("NL"));

    app.showNoServersFoundError();
    auto cards = screens.cards();
    ASSERT_EQ(1u, cards.size());
    EXPECT_EQ("Could not find any servers to connect to. Falling back to previous region.", cards[0].text.toStdString());
    EXPECT_EQ("DE", app.account.regionCountryCode().toString());
    EXPECT_TRUE(screens.awaitStart());
    EXPECT_EQ(0, screens.startsWithin(kErrorQuietMs)) << "one fallback, one start";
    EXPECT_EQ(std::vector<std::string>{"DE"}, screens.requestedRegions());
    EXPECT_EQ("red", screens.look());

    screens.dropCards();
    app.showNoServersFoundError();
    cards = screens.cards();
    ASSERT_EQ(1u, cards.size());
    EXPECT_EQ("Could not find any servers to connect to. Please check your internet connection.",
              cards[0].text.toStdString());
    EXPECT_EQ(0, screens.startsWithin(kErrorQuietMs));
    EXPECT_EQ("DE", app.account.regionCountryCode().toString());
}

TEST(ApplicationErrors, NoServersBeforeAnyConnectionWithTheOptimizedRegionStartsNothing)
{
    ScreensRig screens;
    auto& app = screens.app();
    ASSERT_TRUE(screens.connectToHelper());
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getDisconnectedState());
    app.showNoServersFoundError();
    const auto cards = screens.cards();
    ASSERT_EQ(1u, cards.size());
    EXPECT_EQ("Could not find any servers to connect to. Please check your internet connection.",
              cards[0].text.toStdString());
    EXPECT_EQ(0, screens.startsWithin(kErrorQuietMs));
}

// Attempts that end before the tunnel was ever up are restarted at once twice,
// without a word of failure while the client tries again; the third is only
// reported. Signing out gives the retries back.
TEST(ApplicationErrors, AttemptsEndingBeforeConnectingAreRetriedTwiceBetweenSignOuts)
{
    ScreensRig screens;
    auto& app = screens.app();
    ASSERT_TRUE(screens.connectToHelper());
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getConnectingState());

    const auto attempt = [&](int number, bool expectRestart) {
        screens.dropCards();
        app.inAppNotifyController.showConnecting();
        app.showNoConnectableServersError();
        const auto cards = screens.cards();
        EXPECT_EQ(expectRestart ? 0u : 1u, cards.size()) << "attempt " << number;
        if (!cards.empty()) {
            EXPECT_EQ("Could not connect", cards[0].title.toStdString()) << "attempt " << number;
        }
        EXPECT_EQ(expectRestart ? "Connecting..." : "Could not connect", screens.bannerTitle().toStdString())
            << "attempt " << number;
        const bool restarted = expectRestart ? screens.awaitStart() : screens.startsWithin(kErrorQuietMs) > 0;
        EXPECT_EQ(expectRestart, restarted) << "attempt " << number;
        // The tunnel ends again before it was up: the helper says so.
        screens.helper().sendState(2);
        QTest::qWait(300);
    };
    attempt(1, true);
    attempt(2, true);
    attempt(3, false);

    app.onSignOutClicked();
    app.mainMenu.hide();
    screens.enterStates(app.loginStateMachine.getLoggedInState(), app.connectionStateMachine.getConnectingState());
    SCOPED_TRACE("signing out gives the retries back");
    attempt(4, true);
}

// A failure screen of an attempt shows only in a client with an attempt under
// way; in an idle client (another member's attempt failed) it shows nothing.
TEST(ApplicationErrors, AttemptFailuresShowOnlyWithAnAttemptUnderWay)
{
    ScreensRig screens;
    auto& app = screens.app();
    const struct
    {
        const char* name;
        QState* state;
        void (bvUI::Application::Impl::*handler)();
        const char* popupTitle;  // "" when nothing is wanted
    } rows[] = {
        {"idle, fatal error", app.connectionStateMachine.getDisconnectedState(),
         &bvUI::Application::Impl::showVPNFatalError, ""},
        {"idle, authentication failed", app.connectionStateMachine.getDisconnectedState(),
         &bvUI::Application::Impl::showAuthFailedError, ""},
        {"no internet, fatal error", app.connectionStateMachine.getNoInternetState(),
         &bvUI::Application::Impl::showVPNFatalError, ""},
        {"connecting, fatal error", app.connectionStateMachine.getConnectingState(),
         &bvUI::Application::Impl::showVPNFatalError, "Secure tunnel issue"},
        {"reconnecting, authentication failed", app.connectionStateMachine.getReconnectingState(),
         &bvUI::Application::Impl::showAuthFailedError, "Oops."},
        {"cancelling, fatal error", app.connectionStateMachine.getCancellingState(),
         &bvUI::Application::Impl::showVPNFatalError, "Secure tunnel issue"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        screens.enterStates(app.loginStateMachine.getLoggedInState(), row.state);
        screens.dropCards();
        app.inAppNotifyController.showConnected();
        const QString bannerBefore = screens.bannerTitle();
        (app.*row.handler)();
        const auto cards = screens.cards();
        if (*row.popupTitle) {
            ASSERT_EQ(1u, cards.size());
            EXPECT_EQ(row.popupTitle, cards[0].title.toStdString());
            EXPECT_EQ("Oops!", screens.bannerTitle().toStdString());
        } else {
            EXPECT_TRUE(cards.empty());
            EXPECT_EQ(bannerBefore, screens.bannerTitle());
        }
    }
}

// The status icon opens the main window, except for a newcomer not signed in,
// who is shown the onboarding instead.
TEST(ApplicationErrors, StatusIconOpensTheWindowOrTheOnboarding)
{
    struct Case
    {
        const char* signIn;
        const char* subscriber;
        bool windowShown;
    };
    const std::vector<Case> cases{
        {"loggedOut", "", false},
        {"signingIn", "", false},
        {"loggedIn", "", true},
        {"loggedOut", "subscriber@example.com", true},
    };
    ScreensRig screens;
    auto& app = screens.app();
    auto& login = app.loginStateMachine;
    app.menuController.m_mainMenu = &app.mainMenu;
    // A token keeps the onboarding pages from loading in the test.
    app.account.setAPIToken(bvACC::APIToken("token"));
    for (const Case& c : cases) {
        const std::string signIn = c.signIn;
        QState* state = signIn == "loggedOut"   ? login.getLoggedOutState()
                        : signIn == "signingIn" ? login.getSigningInState()
                                                : login.getLoggedInState();
        screens.enterStates(state, app.connectionStateMachine.getDisconnectedState());
        app.account.setSubscriberID(bvACC::SubscriberID(c.subscriber));
        app.mainMenu.hide();
        // The window hides itself once more after losing focus: let that pass first.
        QTest::qWait(50);
        app.onWidgetShowClicked();
        EXPECT_EQ(c.windowShown, app.mainMenu.isVisible()) << c.signIn << ", subscriber \"" << c.subscriber << "\"";
    }
    app.mainMenu.hide();
}

}  // namespace
