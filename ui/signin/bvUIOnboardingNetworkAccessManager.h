#pragma once

#include "ui/signin/bvUIWebNetworkAccessManager.h"

namespace bvUI {

// Network access of the onboarding page: requests to an API host carry the
// client-identification headers the client's own API calls carry; requests to
// any other host pass unchanged.
class OnboardingNetworkAccessManager : public WebNetworkAccessManager
{
    Q_OBJECT
public:
    explicit OnboardingNetworkAccessManager(QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* body) override;
};

}  // namespace bvUI
