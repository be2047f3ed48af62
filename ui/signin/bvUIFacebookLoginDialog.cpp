#include "ui/signin/bvUIFacebookLoginDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include "ui/platform/bvUIHosts.h"
#include "ui/platform/bvUILogging.h"
#include "ui/signin/bvUIWebNetworkAccessManager.h"

namespace bvUI {

namespace {

const int kWidth = 440;
const int kHeight = 400;
const char* const kLoginPath = "/login.php";
const char* const kLoginSuccessPath = "/connect/login_success.html";

}  // namespace

FacebookLoginDialog::FacebookLoginDialog(QWidget* parent) : QDialog(parent)
{
    // Translated under the class's meta-object name, which lupdate cannot see from here.
    setWindowTitle(QCoreApplication::translate("bvUI::FacebookLoginDialog", "Authenticate with Facebook"));
    resize(kWidth, kHeight);
    setFixedSize(size());

    auto* container = new QWidget(this);
    container->resize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);

    m_webView = new QWebView(container);
    m_webView->resize(kWidth, kHeight);
    m_webView->page()->setNetworkAccessManager(new WebNetworkAccessManager(m_webView));
    layout->addWidget(m_webView);

    m_loadingRow = new QWidget(container);
    auto* rowLayout = new QHBoxLayout(m_loadingRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(new QLabel(QCoreApplication::translate("bvUI::FacebookLoginDialog", "Loading Page:"), m_loadingRow));
    m_progressBar = new QProgressBar(m_loadingRow);
    m_progressBar->setRange(0, 100);
    rowLayout->addWidget(m_progressBar);
    layout->addWidget(m_loadingRow);

    connect(m_webView, &QWebView::urlChanged, this, &FacebookLoginDialog::urlChanged);
    connect(m_webView, &QWebView::loadStarted, m_loadingRow, &QWidget::show);
    connect(m_webView, &QWebView::loadStarted, this, &FacebookLoginDialog::loadStarted);
    connect(m_webView, &QWebView::loadFinished, m_loadingRow, &QWidget::hide);
    connect(m_webView, &QWebView::loadFinished, this, &FacebookLoginDialog::loadFinished);
    connect(m_webView, &QWebView::loadProgress, m_progressBar, &QProgressBar::setValue);
    connect(m_webView, &QWebView::loadProgress, this, &FacebookLoginDialog::progressUpdate);
}

void FacebookLoginDialog::setAppId(const QString& appId)
{
    m_appId = appId;
}

void FacebookLoginDialog::setPermissions(const QStringList& permissions)
{
    m_permissions = permissions;
}

void FacebookLoginDialog::setEmail(const QString& email)
{
    m_email = email;
}

void FacebookLoginDialog::setPassword(const QString& password)
{
    m_password = password;
}

void FacebookLoginDialog::start()
{
    if (m_appId.isEmpty()) {
        BV_LOG_ERROR(getLogger(), "Social sign-in cannot start without an application id");
        emit canceled();
        return;
    }
    const QString host = hostTable().socialNetwork;
    const QString urlTemplate = "https://" + host + "/dialog/oauth?client_id=%1&redirect_uri=https://" + host +
                                kLoginSuccessPath + "&display=popup&response_type=token&scope=%2";
    // One pass: a marker inside the application id is not filled in turn.
    const QUrl url = QUrl::fromUserInput(urlTemplate.arg(m_appId, m_permissions.join(",")));
    BV_LOG_DEBUG(getLogger(), "Showing " << urlForLog(url).toStdString());
    m_webView->load(QNetworkRequest(url), QNetworkAccessManager::GetOperation, QByteArray());
    show();
}

bool FacebookLoginDialog::isPage(const QUrl& url, const QString& path) const
{
    return isSocialNetworkHost(url) && url.path(QUrl::FullyDecoded) == path;
}

bool FacebookLoginDialog::readErrors(const QUrl& url)
{
    const QUrlQuery query(url);
    m_error = query.queryItemValue("error", QUrl::FullyDecoded);
    m_errorReason = query.queryItemValue("error_reason", QUrl::FullyDecoded);
    // "+" is a blank there; read before any decoding so that "%2B" stays a plus.
    QString description = query.queryItemValue("error_description", QUrl::FullyEncoded);
    m_errorDescription = QUrl::fromPercentEncoding(description.replace('+', ' ').toUtf8());
    return !m_error.isEmpty() || !m_errorReason.isEmpty() || !m_errorDescription.isEmpty();
}

void FacebookLoginDialog::urlChanged(QUrl url)
{
    BV_LOG_DEBUG(getLogger(), "Navigating to " << urlForLog(url).toStdString());
    const bool loginPage = isPage(url, kLoginPath);
    const bool successPage = isPage(url, kLoginSuccessPath);
    if (!loginPage && !successPage)
        return;
    if (readErrors(url)) {
        QTimer::singleShot(0, this, &FacebookLoginDialog::showErrorDialog);
        return;
    }
    if (!successPage)
        return;
    // The token comes in the fragment: read it as a query.
    const QUrl items = QUrl::fromUserInput(url.toString().replace('#', '?'));
    const QString token = QUrlQuery(items).queryItemValue("access_token", QUrl::FullyDecoded);
    if (token.isEmpty())
        return;
    emit authenticated(token);
    accept();
}

void FacebookLoginDialog::loadFinished()
{
    BV_LOG_DEBUG(getLogger(), "webview load finished");
    if (!isPage(m_webView->url(), kLoginPath) || (m_email.isEmpty() && m_password.isEmpty()))
        return;
    QWebFrame* frame = m_webView->page()->mainFrame();
    if (!m_email.isEmpty()) {
        QWebElement email = frame->findFirstElement("input#email");
        if (!email.isNull())
            email.setAttribute("value", m_email);
    }
    if (!m_password.isEmpty()) {
        QWebElement password = frame->findFirstElement("input#pass");
        if (!password.isNull())
            password.setAttribute("value", m_password);
    }
}

void FacebookLoginDialog::loadStarted()
{
    BV_LOG_DEBUG(getLogger(), "webview started loading...");
}

void FacebookLoginDialog::progressUpdate(int percent)
{
    BV_LOG_DEBUG(getLogger(), "webview loading progress " << percent << "%");
}

void FacebookLoginDialog::showErrorDialog()
{
    hide();
    emit canceled();
    close();
}

}  // namespace bvUI
