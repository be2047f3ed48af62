#pragma once

#include <QDialog>
#include <QString>

class QCloseEvent;
class QWebView;

namespace bvUI {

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
    QWebView* m_webView = nullptr;
    bool m_shown = false;
};

}  // namespace bvUI
