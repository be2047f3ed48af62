#include "ui/signin/bvUIWebNetworkAccessManager.h"

#include <mutex>

#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStringList>

#include "components/net/http/bvNETCertificateManager.h"

namespace bvUI {

namespace {

QStringList registeredAuthorityFiles()
{
    QStringList files;
    for (const char* key : {"cacert", "root"}) {
        const bvNET::CertificateListPtr list = bvNET::CertificateManager::instance().certificates(key);
        if (list)
            for (const std::string& path : *list)
                files << QString::fromStdString(path);
    }
    return files;
}

}  // namespace

WebNetworkAccessManager::WebNetworkAccessManager(QObject* parent) : QNetworkAccessManager(parent)
{
}

QList<QSslCertificate> WebNetworkAccessManager::trustedAuthorities()
{
    // Reading the system store costs, and the registered files change only when
    // someone registers another: built again for a new list of files only.
    static std::mutex mutex;
    static QStringList cachedFiles;
    static QList<QSslCertificate> cached;
    static bool filled = false;

    const QStringList files = registeredAuthorityFiles();
    std::lock_guard<std::mutex> lock(mutex);
    if (!filled || files != cachedFiles) {
        cached = QSslConfiguration::systemCaCertificates();
        for (const QString& file : files)
            cached += QSslCertificate::fromPath(file, QSsl::Pem);
        cachedFiles = files;
        filled = true;
    }
    return cached;
}

QNetworkReply* WebNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request, QIODevice* body)
{
    // The pages carry sign-in and payment: plain HTTP is never fetched. The
    // request goes on under a scheme nobody serves, so the view sees it fail.
    if (request.url().scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0) {
        QNetworkRequest refused(request);
        refused.setUrl(QUrl(QStringLiteral("bv-refused-plain-http:")));
        return QNetworkAccessManager::createRequest(op, refused, body);
    }
    QNetworkRequest trusted(request);
    QSslConfiguration configuration = trusted.sslConfiguration();
    configuration.setCaCertificates(trustedAuthorities());
    trusted.setSslConfiguration(configuration);
    return QNetworkAccessManager::createRequest(op, trusted, body);
}

QString urlForLog(const QUrl& url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemovePassword);
}

bool isTestingLogEnabled()
{
    return qEnvironmentVariableIsSet("BV_TESTING");
}

}  // namespace bvUI
