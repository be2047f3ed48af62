/*
 * Test helpers around the application's private part. One connects its helper-channel, restore and
 * account-change signals to its handlers, so tests can drive a bare Impl. Another points the API
 * at a mock web API and opens the main menu on the Wi-Fi security page. A third polls for modal
 * boxes, closes each as it appears and records what it said. The last runs the event loop with a
 * timeout.
 */
#include "tests/ui/support/bvUIApplicationChannelSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMetaType>
#include <QStackedWidget>

#include "components/api/bvAPIEndpoint.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/ui/support/bvUIBoxText.h"
#include "ui_bvUIMainMenu.h"

namespace bvUITest {

void wireHelperChannel(bvUI::Application::Impl& app)
{
    // The lambdas capture a pointer, so every connection reaches this same Impl; it must outlive
    // them.
    bvUI::Application::Impl* self = &app;
    app.messageClient.sigMessageReceived().connect([self](const std::string& body) { self->onMessageReceived(body); });
    app.messageClient.sigConnected().connect([self] { self->onConnectedToService(); });
    app.messageClient.sigConnectFailed().connect(
        [self](const std::string&, const boost::system::error_code& error) { self->onFailedToConnectToService(error); });
    app.application.sigStateRestored().connect(
        [self](const bvACC::VPN::AccountsContainer& accounts) { emit self->aboutToRestore(accounts); });
    app.application.sigHelperVersion().connect([self](const std::string& version) {
        // The version is posted through the dispatcher and handled later, not inside the call that
        // emits it.
        self->dispatcher.post([self, version] { self->onHelperVersion(version); });
    });
    // Registering the types lets aboutToRestore, which carries accounts, be delivered through a
    // queued connection when it is emitted from another thread.
    qRegisterMetaType<bvACC::VPN::Account>("bvACC::VPN::Account");
    qRegisterMetaType<bvACC::VPN::AccountsContainer>("bvACC::VPN::AccountsContainer");
    // Restored state reaches onAccountsRestored through this signal, so the handler runs in the
    // thread that self belongs to.
    QObject::connect(self, &bvUI::Application::Impl::aboutToRestore, self,
                     &bvUI::Application::Impl::onAccountsRestored);
    app.accounts.addChangedListener([self](bool notify) { self->onAccountsChanged(notify); });
    app.account.addChangedListener([self](bool changed) { self->onAccountChanged(changed); });
}

// The mock is built on the same authority the client environment uses.
ContainedClient::ContainedClient(bvUI::Application::Impl& app) : m_api(&bvAPITest::ClientEnvironment::authority())
{
    // API calls now go to the mock's host.
    bvAPI::setAPIHost(m_api.host());
    app.mainMenu.ui->stackedWidget->setCurrentWidget(app.mainMenu.ui->wifiSecurityPage);
}

ModalBoxes::ModalBoxes()
{
    // Checks every 20 ms, so a box is closed soon after it opens and the code that opened it can
    // go on.
    m_poll.setInterval(20);
    QObject::connect(&m_poll, &QTimer::timeout, this, [this] { closeActive(); });
    m_poll.start();
}

void ModalBoxes::closeActive()
{
    // Empty when no box is active; otherwise the box is closed and its title and text are recorded
    // as "title | text".
    const auto box = closeActiveBox();
    if (!box)
        return;
    m_seen.push_back(box->title.toStdString() + " | " + box->text.toStdString());
    // A box's words can be copied, above all a command it gives.
    if (!box->selectable)
        m_seen.back() += " (not selectable)";
}

bool runUntilQuit(int timeoutMs)
{
    // An exit code that marks a timeout; any other code returned by exec counts as a real quit.
    constexpr int kTimedOut = 77;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kTimedOut); });
    // The watchdog is destroyed on return, so it cannot end a later event loop.
    watchdog.start(timeoutMs);
    return QCoreApplication::exec() != kTimedOut;
}

}  // namespace bvUITest
