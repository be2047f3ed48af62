#include "ui/signin/bvUIWebViewDialog.h"

#include <QCloseEvent>
#include <QNetworkRequest>
#include <QUrl>
#include <QWebPage>
#include <QWebView>

#include "ui/platform/bvUILogging.h"
#include "ui/signin/bvUIWebNetworkAccessManager.h"

namespace bvUI {

namespace {

const int kWidth = 973;
const int kHeight = 578;

}  // namespace

WebViewDialog::WebViewDialog(QWidget* parent) : QDialog(parent)
{
    resize(kWidth, kHeight);
    setFixedSize(size());
    m_webView = new QWebView(this);
    m_webView->resize(kWidth, kHeight);
    m_webView->page()->setNetworkAccessManager(new WebNetworkAccessManager(m_webView));
    connect(m_webView, &QWebView::loadFinished, this, &WebViewDialog::loadFinished);
}

void WebViewDialog::openUrl(const QString& url)
{
    m_webView->stop();
    m_shown = false;
    const QUrl parsed = QUrl::fromUserInput(url);
    BV_LOG_DEBUG(getLogger(), "WebViewDialog Opening " << urlForLog(parsed).toStdString());
    m_webView->load(QNetworkRequest(parsed), QNetworkAccessManager::GetOperation, QByteArray());
}

void WebViewDialog::setHtml(const QString& html)
{
    m_webView->stop();
    m_webView->setHtml(html, QUrl());
    if (!m_shown) {
        show();
        m_shown = true;
    }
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
    if (!m_shown) {
        show();
        m_shown = true;
    }
}

void WebViewDialog::showErrorDialog()
{
    // The close reports closed() itself: once.
    hide();
    close();
}

}  // namespace bvUI
