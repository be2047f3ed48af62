#pragma once

#include <QString>

class QWebView;

namespace bvUITest {

// Drives the real web views the dialogs hold; links QtWebKit, so only tests that
// look into a page use it (the client itself reaches the engine through a module).

// The page navigates to url by script, as a link of its own would; waits
// (bounded) until that load finished. True when it did.
bool navigate(QWebView* view, const QString& url);

}  // namespace bvUITest
