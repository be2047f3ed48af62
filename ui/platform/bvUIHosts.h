#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace bvUI {

// The web hosts the client's embedded pages deal with. Entries are authorities,
// "name" or "name:port"; a URL matches an entry when its fully decoded host equals
// the entry's name exactly (case-sensitive), whatever the ports. Later features
// add their hosts here.
struct HostTable
{
    QStringList apiHosts;  // production, staging and development host of the web API
    QString accountSiteProduction;
    QString accountSiteStaging;
    QString accountSiteDevelopment;
    QString publicWebSite;
    QString supportSite;
    QString socialNetwork;
    QString facebookAppId;  // the client's application at the social network
    QString facebookPage;   // the service's page there, a full URL
    QString graphApiHost;   // where timeline posts go
    QString twitterIntentHost;
    QString twitterAccount;  // the service's account name, without the at sign
    QString supportEmail;   // the service's support address, quoted in error texts

    static HostTable builtIn();
};

// The table in use; the built-in one until replaced (tests point it at fakes).
HostTable hostTable();
void setHostTable(const HostTable& table);

// The name part of an authority: "localhost" of "localhost:8443", "::1" of "[::1]:443".
QString hostName(const QString& authority);

// An API host of the table, or the host the client's own API calls go to now.
bool isAPIHost(const QUrl& url);
bool isAccountSiteHost(const QUrl& url);
bool isSocialNetworkHost(const QUrl& url);
// Where onboarding starts: the staging account site while BV_STAGING is set,
// else the production one (an authority).
QString onboardingAccountSite();
// "https://<production account site><path>", as the browser is sent there.
QString accountSitePage(const QString& path);

// "https://<public web site><path>".
QUrl publicWebSitePage(const QString& path);

}  // namespace bvUI
