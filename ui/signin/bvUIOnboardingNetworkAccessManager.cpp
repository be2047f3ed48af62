/*
 * Adds the client's identification headers to each request for an API host and passes every
 * request on to the base manager. The app info, the locale, an API key when set, and a product
 * header when both its name and value are set are added this way. Requests for other hosts go
 * through unchanged.
 */
#include "ui/signin/bvUIOnboardingNetworkAccessManager.h"

#include <QNetworkRequest>

#include "components/core/bvAIAppInfo.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/platform/bvUISettings.h"

namespace bvUI {

namespace {

QByteArray bytes(const std::string& text)
{
    // The explicit length copies every byte of the string, without relying on a terminating zero.
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

}  // namespace

OnboardingNetworkAccessManager::OnboardingNetworkAccessManager(QObject* parent) : WebNetworkAccessManager(parent)
{
}

QNetworkReply* OnboardingNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                             QIODevice* body)
{
    // The incoming request is const, so the headers are set on a copy that is passed on instead.
    QNetworkRequest copy(request);
    if (isAPIHost(request.url())) {
        const bvAI::AppInfo info = bvAI::AppInfo::Default();
        copy.setRawHeader("BV-Client-Type", bytes(info.code()));
        copy.setRawHeader("BV-Client-Name", bytes(info.name()));
        copy.setRawHeader("BV-Client-Version", bytes(info.version()));
        copy.setRawHeader("BV-Operating-System", bytes(info.osVersionString()));
        copy.setRawHeader("BV-Platform-ID", bytes(info.platformString()));
        copy.setRawHeader("BV-Client-Locale", bytes(Settings::getLocale()));
        if (!info.apiKey().empty())
            copy.setRawHeader("BV-Client-API-Key", bytes(info.apiKey()));
        const std::pair<std::string, std::string> product = info.productId();
        // The first element of the pair is the header name and the second its value, e.g. a pair
        // ("X", "1") gives the header "X: 1".
        if (!product.first.empty() && !product.second.empty())
            copy.setRawHeader(bytes(product.first), bytes(product.second));
    }
    return WebNetworkAccessManager::createRequest(op, copy, body);
}

}  // namespace bvUI
