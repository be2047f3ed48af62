#pragma once

#include <QDialog>
#include <QString>

class QCloseEvent;

namespace bvUI {

class WebView;

// Shows one web page or one piece of HTML and reports closed() when it goes
// away. It appears only once there is something to see: after the first
// successful load of a URL, or at once for HTML given directly.
class WebViewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WebViewDialog(QWidget* parent = nullptr);

    void openUrl(const QString& url);
    void setHtml(const QString& html);
    void setTitle(const QString& title);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void loadFinished(bool successful);
    void showErrorDialog();

private:
    // Shows the dialog once per content given.
    void showOnce();

    // Null when the web engine cannot be loaded: a notice takes its place.
    WebView* m_webView = nullptr;
    bool m_shown = false;
};

}  // namespace bvUI
