/*
 * Runs the account site's onboarding pages in an embedded web view and turns the URLs they reach
 * into results. start() builds the first page's URL, looks its host up through m_siteLookup unless
 * the host is empty or a literal address, then loads the page and arms a 5 s limit. siteLookedUp,
 * firstPageTimedOut and loadFinished then decide between showing the dialog (loaded) and emitting
 * cancelled. Meanwhile networkRequestFinished takes the api_session cookie from API-host replies,
 * and urlChanged maps account-site paths to actions. Reaching a PricePlan or Welcome view makes
 * the state Authenticated, and accept() or a close then stores the account and emits
 * authenticated.
 */
#include "ui/signin/bvUIOnboardingDialog.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QTimer>
#include <QNetworkRequest>
#include <QUrlQuery>

#include "account/bvACCVPNAccountsContainer.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/platform/bvUILogging.h"
#include "ui/platform/bvUISettings.h"
#include "ui/signin/bvUIWebNetworkAccessManager.h"
#include "ui/signin/bvUIWebView.h"
#include "ui/signin/bvUIWebViewModule.h"
#include "ui/platform/bvUIExternalOpener.h"

namespace bvUI {

namespace {

const int kWidth = 973;
const int kHeight = 578;

// The context is the class's meta-object name, also where lupdate cannot see the class.
QString windowTitleText()
{
    return QCoreApplication::translate("bvUI::OnboardingDialog", "Brevanto: Online Privacy and Data Protection");
}

QString queryItem(const QUrl& url, const QString& name)
{
    // Items come back fully decoded, so percent escapes become characters; a missing item gives an
    // empty string.
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

}  // namespace

OnboardingDialog::OnboardingDialog(bvACC::VPN::AccountsContainer* accounts, bvACC::VPN::Account* account,
                                   QWidget* /*parent: always a top-level window*/)
    : QDialog(nullptr), m_accounts(accounts), m_account(account), m_networkAccessManager(this),
      m_siteLookup(this), m_firstPageLimit(this)
{
    connect(&m_siteLookup, &HostLookup::finished, this, &OnboardingDialog::siteLookedUp);
    m_firstPageLimit.setObjectName("firstPageLimit");
    // Single shot: the limit fires at most once for each first page that is loaded.
    m_firstPageLimit.setSingleShot(true);
    m_firstPageLimit.setInterval(kFirstPageLimitMs);
    connect(&m_firstPageLimit, &QTimer::timeout, this, &OnboardingDialog::firstPageTimedOut);
    setWindowTitle(windowTitleText());
    // This removes the context-help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(kWidth, kHeight);
    // The size is fixed at kWidth by kHeight, which both views are also resized to.
    setFixedSize(size());

    WebViewModule& module = WebViewModule::shared();
    m_webView = module.createView(this);
    // The payment view is created only when the main view exists, so the two pointers are both set
    // or both null.
    if (m_webView) {
        m_paymentView = module.createView(this);
        setUpViews();
    } else {
        // The notice fills the dialog in place of the views.
        makeWebPageUnavailableNotice(this)->resize(kWidth, kHeight);
    }
    connect(&m_networkAccessManager, &QNetworkAccessManager::finished, this,
            &OnboardingDialog::networkRequestFinished);
    connect(&m_networkAccessManager, &QNetworkAccessManager::sslErrors, this, &OnboardingDialog::handleSslErrors);
}

void OnboardingDialog::setUpViews()
{
    QWidget* onboarding = m_webView->widget();
    QWidget* payment = m_paymentView->widget();
    onboarding->setObjectName("onboardingView");
    onboarding->resize(kWidth, kHeight);
    onboarding->setContextMenuPolicy(Qt::PreventContextMenu);
    // Only the main view uses m_networkAccessManager, so only its replies reach
    // networkRequestFinished and siteHasAnswered.
    m_webView->setNetworkAccessManager(&m_networkAccessManager);

    // Pop-ups get network access of their own: no client headers, own cookies.
    payment->setObjectName("paymentView");
    payment->resize(kWidth, kHeight);
    payment->setContextMenuPolicy(Qt::PreventContextMenu);
    // This manager is parented to the payment widget and goes with it.
    m_paymentView->setNetworkAccessManager(new WebNetworkAccessManager(payment));
    payment->hide();
    // Pop-ups that scripts open on the main page load into the payment view.
    m_webView->setNewWindowView(m_paymentView);

    m_webView->setScriptsMayOpenAndCloseWindows(true);

    // Setting BV_INSPECTOR turns on developer extras and the default context menu in both views.
    if (qEnvironmentVariableIsSet("BV_INSPECTOR")) {
        for (WebView* view : {m_webView, m_paymentView}) {
            view->setDeveloperExtrasEnabled(true);
            view->widget()->setContextMenuPolicy(Qt::DefaultContextMenu);
        }
    }

    // The handlers capture this; the destructor deletes both views before any member they could
    // reach is destroyed.
    WebView::Events events;
    events.urlChanged = [this](const QUrl& url) { urlChanged(url); };
    events.loadFinished = [this](bool successful) { loadFinished(successful); };
    events.loadStarted = [this] { loadStarted(); };
    events.loadProgress = [this](int percent) { progressUpdate(percent); };
    events.linkClicked = [this](const QUrl& url) { linkClicked(url); };
    m_webView->setEvents(events);
    WebView::Events paymentEvents;
    // The payment view only reacts to close requests from its page.
    paymentEvents.windowCloseRequested = [this] { onWindowCloseRequested(); };
    m_paymentView->setEvents(paymentEvents);
}

OnboardingDialog::~OnboardingDialog()
{
    // A page torn down mid-load reports a failed load; a dialog on its way out
    // must not pass that on as a cancelled onboarding to a window going with it.
    blockSignals(true);
    // Stopped so that neither a lookup result nor a timeout arrives while the dialog is being torn
    // down.
    m_siteLookup.cancel();
    m_firstPageLimit.stop();
    // The pages use the network access member: they go before it does.
    delete m_paymentView;
    delete m_webView;
}

void OnboardingDialog::setAffiliateId(const QString& affiliateId)
{
    m_affiliateId = affiliateId;
}

void OnboardingDialog::start()
{
    resetState();
}

void OnboardingDialog::stop()
{
    // Clearing the flag makes a lookup result or a timeout that arrives later return at once.
    m_firstPagePending = false;
    m_siteLookup.cancel();
    m_firstPageLimit.stop();
    if (m_webView)
        m_webView->stop();
}

bool OnboardingDialog::isIdle() const
{
    return m_state == Idle;
}

void OnboardingDialog::resetState()
{
    // In this case neither loaded nor cancelled is ever emitted.
    if (!m_webView) {
        // Nothing can load: the notice in the page's place is what the user sees.
        show();
        activateWindow();
        raise();
        return;
    }
    m_siteLookup.cancel();
    m_firstPageLimit.stop();
    // The running load is stopped and the state goes back to Idle, so the next successful load
    // shows the dialog again.
    m_webView->stop();
    m_firstPageAbandoned = false;
    m_firstPageReplyFinished = false;
    setWindowTitle(windowTitleText());
    m_state = Idle;

    QString urlTemplate;
    // BV_ONBOARDING_URL replaces the whole template; %1 receives the affiliate id and %2 the
    // locale. For example, id "x" and locale "en" give
    // ".../onboarding?affiliate_id=x&locale=en&view=Landing".
    if (qEnvironmentVariableIsSet("BV_ONBOARDING_URL"))
        urlTemplate = qEnvironmentVariable("BV_ONBOARDING_URL");
    else
        urlTemplate = "https://" + onboardingAccountSite() + "/onboarding?affiliate_id=%1&locale=%2&view=Landing";
    // One pass: a marker inside the affiliate id is not filled in turn.
    m_url = urlTemplate.arg(m_affiliateId, QString::fromLatin1(Settings::getLocale().c_str()));

    m_firstPagePending = true;
    const QString host = QUrl::fromUserInput(m_url).host();
    if (host.isEmpty() || !QHostAddress(host).isNull())
        loadFirstPage();
    else
        m_siteLookup.start(host);
}

void OnboardingDialog::siteLookedUp(bool found)
{
    // A lookup that ends after stop() or after a finished load is ignored.
    if (!m_firstPagePending)
        return;
    if (found) {
        loadFirstPage();
        return;
    }
    // As a page whose site never answered: the web view would find no more.
    BV_LOG_INFO(getLogger(), "Onboarding page's site " << QUrl::fromUserInput(m_url).host().toStdString()
                                                       << " could not be looked up");
    // The limit has not started yet here, because loadFirstPage never ran.
    m_firstPagePending = false;
    emit cancelled();
}

void OnboardingDialog::loadFirstPage()
{
    const QUrl url = QUrl::fromUserInput(m_url);
    BV_LOG_DEBUG(getLogger(), "Showing " << urlForLog(url).toStdString());
    m_webView->load(QNetworkRequest(url));
    // The limit starts with the load, so lookup time is not counted against it.
    m_firstPageLimit.start();
}

void OnboardingDialog::firstPageTimedOut()
{
    // The timeout is ignored if the load already finished or stop() ran.
    if (!m_firstPagePending)
        return;
    m_firstPagePending = false;
    // Once the site has answered, the single-shot limit will not fire again, and loadFinished
    // alone decides the outcome.
    if (siteHasAnswered()) {
        BV_LOG_INFO(getLogger(), "Onboarding page still loading after " << kFirstPageLimitMs
                                                                        << " ms; its site answered: left to load");
        return;
    }
    BV_LOG_INFO(getLogger(), "Onboarding page gave no answer within " << kFirstPageLimitMs << " ms");
    // Stopping the page may report its failure at once; the owner hears of it
    // once, here, as of any page that failed to load.
    m_firstPageAbandoned = true;
    m_webView->stop();
    emit cancelled();
}

// Whether anything of the page's site has come back: the head of a reply
// still arriving (the page's own document first of all), or a whole reply (a
// redirect, say) since the first page was asked for. Replies belong to the
// network access that made them until they are done with.
bool OnboardingDialog::siteHasAnswered() const
{
    // Set by networkRequestFinished for any reply with a status code while the first page was
    // pending.
    if (m_firstPageReplyFinished)
        return true;
    // A reply with a valid status code attribute has received at least its header, even if its
    // body is still arriving.
    const QList<QNetworkReply*> replies =
        m_networkAccessManager.findChildren<QNetworkReply*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(replies.begin(), replies.end(), [](const QNetworkReply* reply) {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    });
}

void OnboardingDialog::accept()
{
    // The account is stored before QDialog::accept hides the dialog with an Accepted result.
    if (m_state == Authenticated)
        finishAuthentication();
    QDialog::accept();
}

void OnboardingDialog::closeEvent(QCloseEvent* event)
{
    // The base would reject: a close by the user is neither accepted nor rejected.
    if (m_state < Authenticated)
        emit cancelled();
    else if (m_state == Authenticated)
        finishAuthentication();
    // The event is accepted in every state, so the window always closes; a dialog that is already
    // Finished closes without emitting anything.
    event->accept();
}

void OnboardingDialog::networkRequestFinished(QNetworkReply* reply)
{
    // Replies from any host count here, not only replies from API hosts.
    if (reply && m_firstPagePending && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        m_firstPageReplyFinished = true;
    if (!reply || !isAPIHost(reply->url()))
        return;
    const bool testing = isTestingLogEnabled();
    if (testing)
        BV_LOG_DEBUG(getLogger(), ">>>> Network request finished: " << urlForLog(reply->url()).toStdString());
    const QVariant header = reply->header(QNetworkRequest::SetCookieHeader);
    // A reply without Set-Cookie gives a variant that cannot convert, and the method returns.
    if (!header.canConvert<QList<QNetworkCookie>>())
        return;
    for (const QNetworkCookie& cookie : header.value<QList<QNetworkCookie>>()) {
        if (testing)
            BV_LOG_DEBUG(getLogger(), "cookie: {domain: " << cookie.domain().toStdString()
                                                          << ", name: " << cookie.name().toStdString() << "}");
        const QString value = QString::fromLatin1(cookie.value());
        // The first non-empty api_session cookie of a reply is taken; a later reply can replace
        // it. The value is read as Latin-1.
        if (cookie.name() == "api_session" && !value.isEmpty()) {
            m_apiToken = value;
            if (testing)
                BV_LOG_INFO(getLogger(), "Found API session token of " << value.size() << " characters");
            break;
        }
    }
}

void OnboardingDialog::handleSslErrors(QNetworkReply* /*reply*/, QList<QSslError> errors)
{
    // Only reported: a page whose certificate does not verify must not load.
    if (isTestingLogEnabled())
        for (const QSslError& error : errors)
            BV_LOG_DEBUG(getLogger(), "SSL Error: " << error.errorString().toStdString());
}

void OnboardingDialog::loadStarted()
{
    if (isTestingLogEnabled())
        BV_LOG_DEBUG(getLogger(), "webview started loading...");
}

void OnboardingDialog::loadFinished(bool successful)
{
    // Every finished load, first or later, ends the first-page wait.
    m_firstPagePending = false;
    m_firstPageLimit.stop();
    // The flag is reset only by resetState, so after a page is given up, every load report is
    // swallowed until the next start().
    if (m_firstPageAbandoned)
        return;
    // Any failed load, not only the first one, emits cancelled.
    if (!successful) {
        BV_LOG_DEBUG(getLogger(), "webview load finished but not successful");
        emit cancelled();
        return;
    }
    if (isTestingLogEnabled())
        BV_LOG_DEBUG(getLogger(), "webview load finished");
    // Only the first successful load after a reset shows the dialog; later loads only log.
    if (m_state == Idle) {
        emit loaded();
        show();
        activateWindow();
        raise();
        m_state = Loaded;
    }
}

void OnboardingDialog::progressUpdate(int percent)
{
    if (isTestingLogEnabled())
        BV_LOG_DEBUG(getLogger(), "webview loading progress " << percent << "%");
}

void OnboardingDialog::urlChanged(QUrl url)
{
    BV_LOG_DEBUG(getLogger(), "Navigating to " << urlForLog(url).toStdString());
    // URLs outside the account site are logged and nothing more.
    if (!isAccountSiteHost(url))
        return;
    const QString path = url.path(QUrl::FullyDecoded);
    if (path == "/onboarding") {
        // When error items are present, the view is not handled at all.
        if (!checkForErrors(url))
            onOnboardingView(url);
    } else if (path == "/onboarding/finish") {
        // Reaching the finish path accepts the dialog, which stores the account if the state is
        // Authenticated.
        accept();
    } else if (path == "/onboarding/quicksetup") {
        // Quick setup opens the public page outside the dialog and then accepts, like the finish
        // path.
        ExternalOpener::open(publicWebSitePage("/quick-download"));
        accept();
    } else if (path == "/onboarding/tos") {
        // The terms open outside the dialog while the flow stays where it is.
        ExternalOpener::open(publicWebSitePage("/terms_of_service"));
    }
}

void OnboardingDialog::onOnboardingView(const QUrl& url)
{
    // The site puts its items after "#" as often as in the query.
    const QUrl items = QUrl::fromUserInput(url.toString().replace('#', '?'));
    // For example, "/onboarding#view=Welcome&subscriber_id=7" becomes
    // "/onboarding?view=Welcome&subscriber_id=7", which gives the view "Welcome" and the id "7".
    const QString view = queryItem(items, "view");
    if (view == "PricePlan" || view == "Welcome") {
        const QString subscriberId = queryItem(items, "subscriber_id");
        // Both the cookie token and the id are needed; otherwise the state stays as it is.
        if (m_apiToken.isEmpty() || subscriberId.isEmpty())
            return;
        BV_LOG_DEBUG(getLogger(), (view == "PricePlan" ? "Subscriber registered thru webview: "
                                                       : "Subscriber signed in thru webview: ")
                                      << subscriberId.toStdString());
        m_subscriberId = subscriberId;
        // This only marks the state; the account is stored later by accept() or a close.
        m_state = Authenticated;
    } else if (view == "SignUp") {
        if (queryItem(items, "tos") == "true")
            ExternalOpener::open(publicWebSitePage("/terms_of_service"));
    }
}

bool OnboardingDialog::checkForErrors(const QUrl& url)
{
    // A non-empty value in any of the three items counts as an error. Only the real query is read,
    // not items after "#".
    const bool error = !queryItem(url, "error_reason").isEmpty() || !queryItem(url, "error").isEmpty() ||
                       !queryItem(url, "error_description").isEmpty();
    if (error)
        QTimer::singleShot(0, this, &OnboardingDialog::showErrorDialog);
    return error;
}

void OnboardingDialog::showErrorDialog()
{
    hide();
    emit cancelled();
    close();
}

void OnboardingDialog::linkClicked(QUrl url)
{
    BV_LOG_DEBUG(getLogger(), "Link clicked for " << urlForLog(url).toStdString());
}

void OnboardingDialog::onWindowCloseRequested()
{
    if (isTestingLogEnabled())
        BV_LOG_DEBUG(getLogger(), "Payment window closed request");
    // The payment page is blanked so a later pop-up does not show the old page, and the main view
    // takes its place again.
    m_paymentView->widget()->hide();
    m_paymentView->setHtml("<html><body></body></html>");
    m_webView->widget()->show();
}

void OnboardingDialog::finishAuthentication()
{
    const bvACC::APIToken token(m_apiToken.toUtf8().toStdString());
    const bvACC::SubscriberID id(m_subscriberId.toUtf8().toStdString());
    // Copies the container's account for the subscriber id; the container's own entry is not
    // changed here.
    bvACC::VPN::Account account(*m_accounts->getAccount(id));
    account.setAPIToken(token);
    // A shared copy that carries the new token becomes the latest logged-in account.
    m_accounts->setLatestLoggedIn(boost::make_shared<bvACC::VPN::Account>(account));
    // Set before the signal, so a later accept or close does not store the account a second time.
    m_state = Finished;
    emit authenticated(m_subscriberId, m_apiToken);
}

}  // namespace bvUI
