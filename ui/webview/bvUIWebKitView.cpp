// The web view the sign-in dialogs get from the module: QtWebKit's view behind
// the client's own interface. Only the factory below is exported.
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include "ui/signin/bvUIWebView.h"

namespace bvUI {

namespace {

class WebKitView : public QWebView, public WebView
{
public:
    explicit WebKitView(QWidget* parent) : QWebView(parent)
    {
        // The callbacks are read when a signal comes, so setEvents may come later.
        // The relay ends the connections before the base class goes: a page torn
        // down mid-load still reports, and must not reach callbacks already gone.
        connect(this, &QWebView::urlChanged, &m_relay, [this](const QUrl& url) { call(m_events.urlChanged, url); });
        connect(this, &QWebView::loadStarted, &m_relay, [this] { call(m_events.loadStarted); });
        connect(this, &QWebView::loadFinished, &m_relay, [this](bool ok) { call(m_events.loadFinished, ok); });
        connect(this, &QWebView::loadProgress, &m_relay, [this](int percent) { call(m_events.loadProgress, percent); });
        connect(page(), &QWebPage::linkClicked, &m_relay, [this](const QUrl& url) { call(m_events.linkClicked, url); });
        connect(page(), &QWebPage::windowCloseRequested, &m_relay, [this] { call(m_events.windowCloseRequested); });
    }

    QWidget* widget() override { return this; }

    void load(const QNetworkRequest& request) override
    {
        QWebView::load(request, QNetworkAccessManager::GetOperation, QByteArray());
    }

    void setHtml(const QString& html) override { QWebView::setHtml(html, QUrl()); }
    void stop() override { QWebView::stop(); }
    QUrl url() const override { return QWebView::url(); }

    void setNetworkAccessManager(QNetworkAccessManager* manager) override
    {
        page()->setNetworkAccessManager(manager);
    }

    void setScriptsMayOpenAndCloseWindows(bool allowed) override
    {
        settings()->setAttribute(QWebSettings::JavascriptCanOpenWindows, allowed);
        settings()->setAttribute(QWebSettings::JavascriptCanCloseWindows, allowed);
    }

    void setDeveloperExtrasEnabled(bool enabled) override
    {
        settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, enabled);
    }

    void setNewWindowView(WebView* newWindowView) override { m_newWindowView = newWindowView; }

    bool setElementValue(const QString& selector, const QString& value) override
    {
        QWebElement element = page()->mainFrame()->findFirstElement(selector);
        if (element.isNull())
            return false;
        element.setAttribute("value", value);
        return true;
    }

    void setEvents(const Events& events) override { m_events = events; }

protected:
    QWebView* createWindow(QWebPage::WebWindowType type) override
    {
        // Views come only from this module, so the other view's widget is a QWebView.
        QWebView* target = m_newWindowView ? qobject_cast<QWebView*>(m_newWindowView->widget()) : nullptr;
        if (type != QWebPage::WebBrowserWindow || !target)
            return nullptr;
        hide();
        target->show();
        return target;
    }

private:
    template <typename Callback, typename... Args>
    static void call(const Callback& callback, Args... args)
    {
        if (callback)
            callback(args...);
    }

    Events m_events;
    WebView* m_newWindowView = nullptr;
    QObject m_relay;
};

}  // namespace

}  // namespace bvUI

// The module's one entry point (WebViewModule looks it up by this name): a new
// view owned by parent.
extern "C" __attribute__((visibility("default"))) bvUI::WebView* bvCreateWebView(QWidget* parent)
{
    return new bvUI::WebKitView(parent);
}
