#pragma once

// What the tests of the helper channel and the accounts share: the channel's
// wiring as the start-up makes it, modal boxes closed as a user would, and the
// event loop run until the application quits.
#include <string>
#include <vector>

#include <QObject>
#include <QTimer>

#include "tests/fixtures/bvTestMockWebApi.h"
#include "ui/app/bvUIApplicationImpl.h"

namespace bvUITest {

// The helper channel's signals and the accounts' listeners, connected as the
// start-up wiring connects them (messages, connected, connect failed, the
// restored accounts through the queued aboutToRestore, the helper's version
// through the dispatcher, both change listeners).
void wireHelperChannel(bvUI::Application::Impl& app);

// Keeps what a restore or a sign-out sets off in other parts of the client
// (the welcome pages, sign-in and usage requests) on this machine: the window
// stays on its Wi-Fi security page, where a restore starts no welcome flow, and
// web-API calls go to a mock on loopback.
class ContainedClient
{
public:
    explicit ContainedClient(bvUI::Application::Impl& app);

private:
    bvTest::MockWebApi m_api;
};

// Closes every modal message box as soon as it is up, pressing OK, and
// records each as "title | text".
class ModalBoxes : public QObject
{
public:
    ModalBoxes();
    const std::vector<std::string>& seen() const { return m_seen; }

private:
    void closeActive();

    QTimer m_poll;
    std::vector<std::string> m_seen;
};

// Runs the application's event loop until something quits it: true then,
// false when `timeoutMs` passed first.
bool runUntilQuit(int timeoutMs);

}  // namespace bvUITest
