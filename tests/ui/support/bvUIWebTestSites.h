#pragma once

#include <string>
#include <vector>

#include <QObject>
#include <QStringList>
#include <QUrl>

#include "tests/fixtures/bvTestCertificateAuthority.h"
#include "tests/fixtures/bvTestHttpsServer.h"

namespace bvUITest {

// The fake web one test of the embedded web views talks to: an authority the
// client trusts (registered under "cacert"), a site reached as "localhost" that
// stands in for the account site and the social network's host, and a web API
// at "127.0.0.1". The client's host table points at them while this exists;
// the public web site is "public.test", never contacted (see DesktopUrls).
class WebSites
{
public:
    WebSites();
    ~WebSites();
    WebSites(const WebSites&) = delete;
    WebSites& operator=(const WebSites&) = delete;

    // "https://localhost:<port>" + path.
    QString siteUrl(const std::string& path) const;
    // "https://127.0.0.1:<port>" + path.
    QString apiUrl(const std::string& path) const;
    void setPage(const std::string& path, const std::string& html);
    // A 302 answer to path that sends the browser to location.
    void setRedirect(const std::string& path, const QString& location);

    bvTest::CertificateAuthority authority;
    bvTest::HttpsServer site;
    bvTest::HttpsServer api;
};

// Catches the URLs the client hands to the desktop's browser, so no browser
// starts during a test.
class DesktopUrls : public QObject
{
    Q_OBJECT
public:
    DesktopUrls();
    ~DesktopUrls() override;

    QStringList opened;

public slots:
    void open(const QUrl& url);
};

// A local port on which nothing listens.
uint16_t refusedPort();

}  // namespace bvUITest
