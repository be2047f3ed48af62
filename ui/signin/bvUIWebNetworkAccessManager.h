#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

namespace bvUI {

// Network access of the client's embedded web views. A page's HTTPS peers are
// trusted when their chain ends at a system CA or at one of the files registered
// under "cacert" and "root" in the certificate manager, and at nothing else;
// certificate errors are never ignored, so an untrusted site fails to load.
// Plain HTTP requests fail without reaching the network.
class WebNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit WebNetworkAccessManager(QObject* parent = nullptr);

    // The authorities a web view trusts now.
    static QList<QSslCertificate> trustedAuthorities();

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* body) override;
};

// A URL as the client's logs may show it: without its query, fragment and
// password, where tokens and personal items travel.
QString urlForLog(const QUrl& url);

// True when BV_TESTING is set: the web views' diagnostic lines are written.
bool isTestingLogEnabled();

}  // namespace bvUI
