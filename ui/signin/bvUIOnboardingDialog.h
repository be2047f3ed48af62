#pragma once

#include <QDialog>
#include <QList>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "ui/signin/bvUIHostLookup.h"
#include "ui/signin/bvUIOnboardingNetworkAccessManager.h"

class QCloseEvent;
class QNetworkReply;

namespace bvACC {
namespace VPN {
class Account;
class AccountsContainer;
}  // namespace VPN
}  // namespace bvACC

namespace bvUI {

class WebView;

// Runs the account web site's sign-up and sign-in flow in an embedded web view.
// The client never parses the pages: it follows the URLs the page navigates to,
// takes the session token from the "api_session" cookie the web API sets, and
// when the flow is done stores the subscriber's account and reports it.
class OnboardingDialog : public QDialog
{
    Q_OBJECT
public:
    enum OnboardingState { Idle = 0, Loaded = 1, Authenticated = 2, Finished = 3 };

    // How long the first page may go without any answer from its site before
    // the dialog gives it up as a failed load. It runs from the moment the
    // site's name is known: the name is looked up first as the client's own
    // lookups are (HostLookup: asked again after 2 s, given up after 5 s, when
    // the page is given up too), where the web view's lookup would ask again
    // only after 5 s, as this limit ran out. A site that answers at all starts
    // to answer well within it. A page whose site has answered, however slowly
    // the rest arrives, loads in its own time, as any later page does.
    static constexpr int kFirstPageLimitMs = 5000;

    // Always a top-level window, whatever parent is given.
    OnboardingDialog(bvACC::VPN::AccountsContainer* accounts, bvACC::VPN::Account* account,
                     QWidget* parent = nullptr);
    ~OnboardingDialog() override;

    void setAffiliateId(const QString& affiliateId);
    // Loads the start page; the dialog shows itself once it has loaded.
    void start();
    void stop();
    bool isIdle() const;
    OnboardingState state() const { return m_state; }

signals:
    void authenticated(QString subscriberId, QString apiToken);
    void signIn();
    void cancelled();
    void loaded();

public slots:
    void accept() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void networkRequestFinished(QNetworkReply* reply);
    void handleSslErrors(QNetworkReply* reply, QList<QSslError> errors);
    void loadStarted();
    void loadFinished(bool successful);
    void progressUpdate(int percent);
    void urlChanged(QUrl url);
    void showErrorDialog();
    void linkClicked(QUrl url);
    void onWindowCloseRequested();
    void firstPageTimedOut();
    void siteLookedUp(bool found);

private:
    void resetState();
    void finishAuthentication();
    bool checkForErrors(const QUrl& url);
    void onOnboardingView(const QUrl& url);
    void setUpViews();
    void loadFirstPage();
    bool siteHasAnswered() const;

    bvACC::VPN::AccountsContainer* m_accounts;
    bvACC::VPN::Account* m_account;
    OnboardingNetworkAccessManager m_networkAccessManager;
    OnboardingState m_state = Idle;
    // The first page's site, looked up before the page is asked for.
    HostLookup m_siteLookup;
    // Runs from the first page's load until it finishes, one way or the other.
    QTimer m_firstPageLimit;
    bool m_firstPagePending = false;
    // The first page was given up: what its load still reports is not passed on.
    bool m_firstPageAbandoned = false;
    // A reply of the page's site came back whole while the first page loaded.
    bool m_firstPageReplyFinished = false;
    QString m_url;
    QString m_affiliateId;
    // Both null when the web engine cannot be loaded: a notice takes their place.
    WebView* m_webView = nullptr;
    WebView* m_paymentView = nullptr;
    QString m_subscriberId;
    QString m_apiToken;
};

}  // namespace bvUI
