#pragma once

#include <functional>

#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkRequest;
class QWidget;

namespace bvUI {

// One embedded web page, as the sign-in dialogs use it. Only Qt's own types
// appear here: the engine behind it lives in a module loaded on first use
// (WebViewModule), so the client maps no web engine until a page is asked for.
class WebView
{
public:
    // What the page reports; unset ones are not called. Called on the GUI thread.
    struct Events
    {
        std::function<void(const QUrl&)> urlChanged;
        std::function<void()> loadStarted;
        std::function<void(bool successful)> loadFinished;
        std::function<void(int percent)> loadProgress;
        std::function<void(const QUrl&)> linkClicked;
        // The page's script closed its window.
        std::function<void()> windowCloseRequested;
    };

    virtual ~WebView() = default;

    // The widget to place; owned by the parent the view was made with.
    virtual QWidget* widget() = 0;

    virtual void load(const QNetworkRequest& request) = 0;
    virtual void setHtml(const QString& html) = 0;
    virtual void stop() = 0;
    virtual QUrl url() const = 0;
    // Not owned; it must outlive the view.
    virtual void setNetworkAccessManager(QNetworkAccessManager* manager) = 0;
    virtual void setScriptsMayOpenAndCloseWindows(bool allowed) = 0;
    virtual void setDeveloperExtrasEnabled(bool enabled) = 0;
    // A browser window the page opens loads into newWindowView, which takes this
    // view's place; other kinds of pop-up, or any without such a view, are refused.
    virtual void setNewWindowView(WebView* newWindowView) = 0;
    // Sets the "value" attribute of the first element matching the CSS selector;
    // false when none matches.
    virtual bool setElementValue(const QString& selector, const QString& value) = 0;
    virtual void setEvents(const Events& events) = 0;
};

}  // namespace bvUI
