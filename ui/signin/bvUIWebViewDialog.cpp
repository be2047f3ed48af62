#include "ui/signin/bvUIWebViewDialog.h"

#include <QCloseEvent>
#include <QNetworkRequest>
#include <QUrl>

#include "ui/platform/bvUILogging.h"
#include "ui/signin/bvUIWebNetworkAccessManager.h"
#include "ui/signin/bvUIWebView.h"
#include "ui/signin/bvUIWebViewModule.h"

namespace bvUI {

namespace {

const int kWidth = 973;
const int kHeight = 578;

}  // namespace

WebViewDialog::WebViewDialog(QWidget* parent) : QDialog(parent)
{
    resize(kWidth, kHeight);
    setFixedSize(size());
    m_webView = WebViewModule::shared().createView(this);
    if (!m_webView) {
        makeWebPageUnavailableNotice(this)->resize(kWidth, kHeight);
        return;
    }
    QWidget* view = m_webView->widget();
    view->resize(kWidth, kHeight);
    m_webView->setNetworkAccessManager(new WebNetworkAccessManager(view));
    WebView::Events events;
    events.loadFinished = [this](bool successful) { loadFinished(successful); };
    m_webView->setEvents(events);
}

void WebViewDialog::showOnce()
{
    if (!m_shown) {
        show();
        m_shown = true;
    }
}

void WebViewDialog::openUrl(const QString& url)
{
    m_shown = false;
    if (!m_webView) {
        showOnce();
        return;
    }
    m_webView->stop();
    const QUrl parsed = QUrl::fromUserInput(url);
    BV_LOG_DEBUG(getLogger(), "WebViewDialog Opening " << urlForLog(parsed).toStdString());
    m_webView->load(QNetworkRequest(parsed));
}

void WebViewDialog::setHtml(const QString& html)
{
    if (m_webView) {
        m_webView->stop();
        m_webView->setHtml(html);
    }
    showOnce();
}

void WebViewDialog::setTitle(const QString& title)
{
    setWindowTitle(title);
}

void WebViewDialog::closeEvent(QCloseEvent* event)
{
    // The base would reject; the owner only hears closed().
    emit closed();
    event->accept();
}

void WebViewDialog::loadFinished(bool successful)
{
    if (!successful) {
        emit closed();
        return;
    }
    showOnce();
}

void WebViewDialog::showErrorDialog()
{
    // closed() tells the owner that the dialog has ended, and it ends once: the
    // close below says so through closeEvent, and saying it here as well would
    // have the owner act twice on one end.
    hide();
    close();
}

}  // namespace bvUI
