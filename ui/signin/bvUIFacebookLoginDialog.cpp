#include "ui/signin/bvUIFacebookLoginDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "ui/platform/bvUIHosts.h"
#include "ui/platform/bvUILogging.h"
#include "ui/signin/bvUIWebNetworkAccessManager.h"
#include "ui/signin/bvUIWebView.h"
#include "ui/signin/bvUIWebViewModule.h"
#include "ui/widgets/bvUICloseShortcut.h"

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

    m_webView = WebViewModule::shared().createView(container);
    QWidget* page = m_webView ? m_webView->widget() : makeWebPageUnavailableNotice(container);
    page->resize(kWidth, kHeight);
    if (m_webView)
        m_webView->setNetworkAccessManager(new WebNetworkAccessManager(page));
    layout->addWidget(page);

    m_loadingRow = new QWidget(container);
    auto* rowLayout = new QHBoxLayout(m_loadingRow);
    rowLayout->setContentsMargins(6, 0, 6, 0);  // the texts keep off the window's sides
    rowLayout->addWidget(new QLabel(QCoreApplication::translate("bvUI::FacebookLoginDialog", "Loading Page:"), m_loadingRow));
    m_progressBar = new QProgressBar(m_loadingRow);
    m_progressBar->setRange(0, 100);
    // Right to left the style draws the percentage over the empty part of the
    // bar in the colour meant for the filled part, white on white: both parts
    // take the text colour there.
    if (m_progressBar->isRightToLeft()) {
        QPalette palette = m_progressBar->palette();
        palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
        m_progressBar->setPalette(palette);
    }
    rowLayout->addWidget(m_progressBar);

    // The window's own way out, whatever the page shows (the page may hold the
    // keyboard, and a window manager may draw no close button).
    auto* bottomBar = new QHBoxLayout;
    bottomBar->setContentsMargins(0, 0, 0, 6);
    bottomBar->addWidget(m_loadingRow, 1);
    auto* closeButton =
        new QPushButton(QCoreApplication::translate("bvUI::FacebookLoginDialog", "Close"), container);
    closeButton->setObjectName("closeButton");
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    bottomBar->addWidget(closeButton);
    bottomBar->addSpacing(6);  // on the window's side in either direction
    layout->addLayout(bottomBar);
    addEscapeShortcut(this, [this] { reject(); });

    if (!m_webView) {
        m_loadingRow->hide();  // nothing will load
        return;
    }
    WebView::Events events;
    events.urlChanged = [this](const QUrl& url) { urlChanged(url); };
    events.loadStarted = [this] {
        m_loadingRow->show();
        loadStarted();
    };
    events.loadFinished = [this](bool successful) {
        m_loadingRow->hide();
        if (!successful) {
            showLoadFailure();
            return;
        }
        loadFinished();
    };
    events.loadProgress = [this](int percent) {
        m_progressBar->setValue(percent);
        progressUpdate(percent);
    };
    m_webView->setEvents(events);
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
    if (m_webView) {
        BV_LOG_DEBUG(getLogger(), "Showing " << urlForLog(url).toStdString());
        m_webView->load(QNetworkRequest(url));
    }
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
    if (!m_email.isEmpty())
        m_webView->setElementValue("input#email", m_email);
    if (!m_password.isEmpty())
        m_webView->setElementValue("input#pass", m_password);
}

void FacebookLoginDialog::loadStarted()
{
    BV_LOG_DEBUG(getLogger(), "webview started loading...");
}

void FacebookLoginDialog::progressUpdate(int percent)
{
    BV_LOG_DEBUG(getLogger(), "webview loading progress " << percent << "%");
}

// The engine's own error page is raw and in English: the user reads why in
// their language instead, and closes the window from there.
void FacebookLoginDialog::showLoadFailure()
{
    if (!isVisible())
        return;  // ended meanwhile (a token taken, a close)
    BV_LOG_INFO(getLogger(), "The social sign-in page could not be loaded");
    const QString title = QCoreApplication::translate("bvUI::FacebookLoginDialog", "This page could not be loaded.");
    const QString text =
        QCoreApplication::translate("bvUI::FacebookLoginDialog", "Please check your internet connection and try again.");
    const QString direction = layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr";
    m_webView->setHtml(QStringLiteral("<html dir=\"%1\"><body style=\"font-family: sans-serif; margin: 40px; "
                                      "text-align: center;\"><h3 id=\"loadFailureTitle\">%2</h3>"
                                      "<p id=\"loadFailureText\">%3</p></body></html>")
                           .arg(direction, title.toHtmlEscaped(), text.toHtmlEscaped()));
}

void FacebookLoginDialog::showErrorDialog()
{
    hide();
    emit canceled();
    close();
}

}  // namespace bvUI
