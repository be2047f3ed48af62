/*
 * Moves a web view to a URL by script and waits for that load.
 */
#include "tests/ui/support/bvUIWebPageDriver.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace bvUITest {

bool navigate(QWebView* view, const QString& url)
{
    QSignalSpy loads(view, &QWebView::loadFinished);
    const QString script = "window.location.href = '" + url + "';";
    view->page()->mainFrame()->evaluateJavaScript(script);
    // Both must hold, so a finish from an earlier load does not end the wait; false after 20000
    // ms.
    return QTest::qWaitFor([&] { return loads.count() > 0 && view->url() == QUrl(url); }, 20000);
}

}  // namespace bvUITest
