/*
 * Sets up HTTPS servers that the client trusts and points its host table at them. The constructor
 * also sets the default app info and registers the authority's certificate, and the destructor
 * puts back the built-in host table. DesktopUrls records https URLs in place of the desktop
 * browser, and refusedPort finds a local port with nothing listening on it.
 */
#include "tests/ui/support/bvUIWebTestSites.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTcpServer>

#include "application/bvAPPClientIdentity.h"
#include "components/core/bvAIAppInfo.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "ui/platform/bvUIHosts.h"

namespace bvUITest {

namespace {

bvTest::HttpsServer::Options serverOptions(const bvTest::CertificateAuthority* authority)
{
    bvTest::HttpsServer::Options options;
    options.authority = authority;
    return options;
}

}  // namespace

// The authority is declared before site and api, so it is already built when the servers get its
// address; moving it below them would pass them an unconstructed authority.
WebSites::WebSites() : site(serverOptions(&authority)), api(serverOptions(&authority))
{
    // The client does not quit when its last window closes; a test must not either.
    QApplication::setQuitOnLastWindowClosed(false);
    bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
    bvAPP::ClientIdentity().applyTo(info);
    info.setAPIKey("K3Y");
    bvAI::AppInfo::setDefault(info);
    // With this certificate registered, the client's HTTPS checks accept what the two servers
    // present.
    bvNET::CertificateManager::instance().addCertificate("cacert", authority.certificateFile());

    bvUI::HostTable table;
    const QString siteAuthority = "localhost:" + QString::number(site.port());
    // The API is reached by numeric address and the site by "localhost", which matches apiUrl and
    // siteUrl.
    table.apiHosts = QStringList{"127.0.0.1:" + QString::number(api.port())};
    table.accountSiteProduction = siteAuthority;
    // Names under ".invalid" never resolve, so these two hosts can never be reached.
    table.accountSiteStaging = "staging.invalid";
    table.accountSiteDevelopment = "dev.invalid";
    table.publicWebSite = "public.test";
    table.socialNetwork = siteAuthority;
    bvUI::setHostTable(table);
}

WebSites::~WebSites()
{
    // Later tests that run after these servers are gone would otherwise still be sent to their
    // ports.
    bvUI::setHostTable(bvUI::HostTable::builtIn());
}

QString WebSites::siteUrl(const std::string& path) const
{
    return QString::fromStdString(site.localhostUrl(path));
}

QString WebSites::apiUrl(const std::string& path) const
{
    return QString::fromStdString(api.url(path));
}

void WebSites::setPage(const std::string& path, const std::string& html)
{
    bvTest::HttpReply reply;
    reply.headers = {{"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"}};
    reply.body = html;
    site.setReply(path, reply);
}

void WebSites::setRedirect(const std::string& path, const QString& location)
{
    bvTest::HttpReply reply;
    reply.status = 302;
    reply.headers = {{"Location", location.toStdString()}};
    // A redirect needs only its Location header.
    reply.body = "";
    site.setReply(path, reply);
}

DesktopUrls::DesktopUrls()
{
    // Qt calls this object's open slot for every https URL the client hands to the desktop, until
    // the destructor removes the handler.
    QDesktopServices::setUrlHandler("https", this, "open");
}

DesktopUrls::~DesktopUrls()
{
    QDesktopServices::unsetUrlHandler("https");
}

void DesktopUrls::open(const QUrl& url)
{
    opened << url.toString();
}

uint16_t refusedPort()
{
    QTcpServer server;
    // Port 0 lets the system pick any free port; once the server closes, nothing is listening on
    // it.
    server.listen(QHostAddress::LocalHost, 0);
    const uint16_t port = server.serverPort();
    server.close();
    return port;
}

}  // namespace bvUITest
