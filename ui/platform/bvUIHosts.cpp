#include "ui/platform/bvUIHosts.h"

#include <mutex>

#include "components/api/bvAPIEndpoint.h"

namespace bvUI {

namespace {

struct SharedTable
{
    std::mutex mutex;
    // Filled on the first call of shared(); a function-local static is initialised once, even when
    // threads race to it.
    HostTable table = HostTable::builtIn();
};

SharedTable& shared()
{
    static SharedTable state;
    return state;
}

// A URL without a host matches nothing, and empty entries are skipped, so an unset table field
// never matches.
bool matchesAny(const QUrl& url, const QStringList& authorities)
{
    const QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty())
        return false;
    for (const QString& authority : authorities)
        if (!authority.isEmpty() && hostName(authority) == host)
            return true;
    return false;
}

}  // namespace

HostTable HostTable::builtIn()
{
    HostTable table;
    table.apiHosts = QStringList{"api.brevanto.com", "api-staging.brevanto.com", "api-dev.brevanto.com"};
    table.accountSiteProduction = "my.brevanto.com";
    table.accountSiteStaging = "my-staging.brevanto.com";
    table.accountSiteDevelopment = "my-dev.brevanto.com";
    table.publicWebSite = "www.brevanto.com";
    table.supportSite = "support.brevanto.com";
    table.socialNetwork = "www.facebook.com";
    table.facebookAppId = "104839275618342";
    table.facebookPage = "https://www.facebook.com/brevanto";
    table.graphApiHost = "graph.facebook.com";
    table.twitterIntentHost = "twitter.com";
    table.twitterAccount = "brevanto";
    table.supportEmail = "support@brevanto.com";
    return table;
}

HostTable hostTable()
{
    SharedTable& state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Returns a copy taken under the lock, so callers read its fields without holding the mutex
    // while setHostTable runs.
    return state.table;
}

void setHostTable(const HostTable& table)
{
    SharedTable& state = shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.table = table;
}

QString hostName(const QString& authority)
{
    // In bracketed form the name is the text between the brackets; without a closing bracket it is
    // everything after the opening one, so "[::1" gives "::1".
    if (authority.startsWith('[')) {
        const int end = authority.indexOf(']');
        return end < 0 ? authority.mid(1) : authority.mid(1, end - 1);
    }
    // A bare IPv6 address has several colons and no port.
    if (authority.count(':') == 1)
        return authority.left(authority.indexOf(':'));
    return authority;
}

bool isAPIHost(const QUrl& url)
{
    // The client's own calls may have moved to another host (an unblocked
    // address, a host of the user's choosing): the page's calls go there too.
    QStringList hosts = hostTable().apiHosts;
    // The default and current API hosts are added on each call, so a change to them is seen
    // without updating the table.
    hosts << QString::fromStdString(bvAPI::defaultAPIHost()) << QString::fromStdString(bvAPI::apiHost());
    return matchesAny(url, hosts);
}

bool isAccountSiteHost(const QUrl& url)
{
    const HostTable table = hostTable();
    return matchesAny(url, {table.accountSiteProduction, table.accountSiteStaging, table.accountSiteDevelopment});
}

bool isSocialNetworkHost(const QUrl& url)
{
    return matchesAny(url, {hostTable().socialNetwork});
}

QString accountSitePage(const QString& path)
{
    return "https://" + hostTable().accountSiteProduction + path;
}

QString onboardingAccountSite()
{
    const HostTable table = hostTable();
    // Only whether BV_STAGING is set counts, not its value; an empty value also picks staging.
    return qEnvironmentVariableIsSet("BV_STAGING") ? table.accountSiteStaging : table.accountSiteProduction;
}

QUrl publicWebSitePage(const QString& path)
{
    return QUrl("https://" + hostTable().publicWebSite + path, QUrl::StrictMode);
}

}  // namespace bvUI
