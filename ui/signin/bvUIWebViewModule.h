#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace bvUI {

class WebView;

// Loads the web engine module (libbvwebview.so) on the first view asked for, and
// makes the views. Until then the client maps none of QtWebKit's libraries. A
// loaded module stays loaded: QtWebKit does not survive being unloaded.
class WebViewModule
{
public:
    // Looks for the module in these folders, in order.
    explicit WebViewModule(QStringList folders);
    WebViewModule(const WebViewModule&) = delete;
    WebViewModule& operator=(const WebViewModule&) = delete;

    // A new view owned by parent, or nullptr (with loadError() set, and logged
    // once) when the module cannot be loaded.
    WebView* createView(QWidget* parent);
    QString loadError() const { return m_error; }

    // The one the dialogs use, looking in searchFolders() of the running program.
    static WebViewModule& shared();
    // Where a program in programFolder looks: its own folder, and the build
    // tree's module folder only for a program of that build tree (a test, a
    // screenshot maker). A client copied or installed elsewhere never loads code
    // from a path compiled into it, which any local user might fill.
    static QStringList searchFolders(const QString& programFolder);
    QStringList folders() const { return m_folders; }
    // Makes the dialogs use module (nullptr: the default again); returns the one
    // set before (nullptr: the default). For tests of a module that cannot load.
    static WebViewModule* replaceShared(WebViewModule* module);

    static const char* fileName() { return "libbvwebview.so"; }

private:
    using Factory = WebView* (*)(QWidget*);
    bool load();

    QStringList m_folders;
    bool m_tried = false;
    Factory m_factory = nullptr;
    QString m_error;
};

// What a dialog shows in its page's place when the module cannot be loaded.
QWidget* makeWebPageUnavailableNotice(QWidget* parent);

}  // namespace bvUI
