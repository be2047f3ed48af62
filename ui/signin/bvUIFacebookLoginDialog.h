#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>

class QProgressBar;
class QWidget;

namespace bvUI {

class WebView;

// Obtains a user access token from the social network's login dialog in "popup"
// display, shown in an embedded web view: it watches the URLs the page goes to
// and takes the token from the login-success page. Errors the social network
// reports end the run with canceled(); a close by the user rejects the dialog.
class FacebookLoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FacebookLoginDialog(QWidget* parent = nullptr);

    void setAppId(const QString& appId);
    void setPermissions(const QStringList& permissions);
    void setEmail(const QString& email);
    void setPassword(const QString& password);
    // Loads the authorisation page and shows the dialog at once.
    void start();

signals:
    void authenticated(QString accessToken);
    void canceled();

private slots:
    void loadStarted();
    void loadFinished();
    void progressUpdate(int percent);
    void urlChanged(QUrl url);
    void showErrorDialog();
    // The page did not load: a readable page of the client's own takes its place.
    void showLoadFailure();

private:
    bool isPage(const QUrl& url, const QString& path) const;
    // Reads the error items of the URL's own query; true when one is set.
    bool readErrors(const QUrl& url);

    QString m_appId;
    QStringList m_permissions;
    // Null when the web engine cannot be loaded: a notice takes its place.
    WebView* m_webView = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QWidget* m_loadingRow = nullptr;
    QString m_error;
    QString m_errorReason;
    QString m_errorDescription;
    QString m_email;
    QString m_password;
};

}  // namespace bvUI
