/*
 * Decides what to do when the joined Wi-Fi network is open. doWifiCheck runs through login, VPN
 * and settings checks, then starts protection, asks through an UnsecureNetworkAlert, or does
 * nothing. The last time each network was dealt with is kept in KnownSSIDs, which is loaded at
 * construction and saved after each stamp; determineWifiStatus uses those stamps to leave a
 * network alone for 48 hours. At most one alert awaits an answer at a time, and its answer comes
 * back through unsecureNetworkWarningCallback, which stamps the warned network and turns the flags
 * into settings changes and signals.
 */
#include "ui/notify/bvUIWifiSecurityController.h"

#include "application/bvAPPInitLogging.h"
#include "components/core/bvAIAppInfo.h"
#include "components/net/state/bvNETWiFiNetwork.h"
#include "ui/connection/bvUIConnectionStateMachine.h"
#include "ui/platform/bvUILogging.h"
#include "ui/connection/bvUILoginStateMachine.h"
#include "ui/platform/bvUISettings.h"
#include "ui/notify/bvUIUnsecureNetworkAlert.h"

namespace bvUI {

namespace {

const char* const kGroup = "wifiSecurity";
const char* const kEnableProtection = "enableProtection";
const char* const kDisableNotifications = "disableNotifications";
// How long a network is left alone after it was dealt with.
const std::uint32_t kQuietSeconds = 172800;

boost::filesystem::path knownSSIDsFile()
{
    return bvAI::AppInfo::Default().pathForKey(bvAI::kUserCachePath) / "ssids.txt";
}

// Where the helper keeps the account file. The client cannot look into that
// folder; the path is only logged, and the question is asked of the application.
boost::filesystem::path accountFilePath()
{
    const bvAI::AppInfo info(bvAPP::code(), "Brevanto VPN", bvAPP::versionString());
    return info.pathForKey(bvAI::kLocalSystemApplicationSupportPath).parent_path() / "com.brevanto.TarrokService" /
           "account_info.bv";
}

// The name of the network joined now, when there is one.
boost::optional<std::string> currentSSID()
{
    bvNET::WiFiNetworkEnumerator interfaces;
    if (!interfaces.isValid())
        return boost::none;
    const bvNET::WiFiNetworkPtr network = interfaces.current();
    if (!network)
        return boost::none;
    return network->ssid();
}

}  // namespace

// Until set otherwise, the account file counts as absent and the clock is the system time in
// seconds.
WifiSecurityController::WifiSecurityController(MainMenu* mainMenu, Settings* settings,
                                               LoginStateMachine* loginStateMachine,
                                               ConnectionStateMachine* connectionStateMachine,
                                               WifiSecurityWarning* warning)
    : m_mainMenu(mainMenu)
    , m_settings(settings)
    , m_loginStateMachine(loginStateMachine)
    , m_connectionStateMachine(connectionStateMachine)
    , m_warning(warning)
    , m_accountFileExists([] { return false; })
    , m_clock([] { return std::time(nullptr); })
    , m_knownSSIDs(knownSSIDsFile())
{
    // A file that cannot be opened is created empty, together with its folder, so later saves have
    // somewhere to write; the list then starts empty.
    if (!m_knownSSIDs.load()) {
        BV_LOG_INFO(getLogger(), "CREATING FILE....");
        m_knownSSIDs.create();
    }
}

// The application withdraws the alert before it quits; what is left goes with us.
WifiSecurityController::~WifiSecurityController() = default;

void WifiSecurityController::setWifiCheckEnabled(bool enabled)
{
    m_checkEnabled = enabled;
}

void WifiSecurityController::setAccountFileExists(const std::function<bool()>& accountFileExists)
{
    m_accountFileExists = accountFileExists;
}

void WifiSecurityController::setClock(const Clock& clock)
{
    m_clock = clock;
}

UnsecureNetworkAlert* WifiSecurityController::pendingAlert() const
{
    // An answered alert stays allocated until the next one is shown or it is hidden; only one
    // still awaiting an answer is returned.
    return m_pendingAlert && m_pendingAlert->isPending() ? m_pendingAlert.get() : nullptr;
}

std::int32_t WifiSecurityController::now() const
{
    // Truncated to 32 bits to match the stamps that KnownSSIDs stores.
    return static_cast<std::int32_t>(m_clock());
}

void WifiSecurityController::doWifiCheck()
{
    if (!m_checkEnabled)
        return;
    bvNET::WiFiNetworkEnumerator interfaces;
    if (!interfaces.isValid())
        return;
    const bvNET::WiFiNetworkPtr network = interfaces.current();
    // Only open networks go on; a secured network or none at all ends the check silently.
    if (!network || network->security() != bvNET::WiFiNetwork::kOpen)
        return;
    const std::string name = network->ssid();
    BV_LOG_DEBUG(getLogger(),
                 "Network \"" << ssidForLog(name) << "\" is not secure. Starting unsecure Wi-Fi check...");

    const bool enableProtection = m_settings->getBool(kGroup, kEnableProtection, false);
    const bool disableNotifications = m_settings->getBool(kGroup, kDisableNotifications, false);

    if (m_loginStateMachine->isLoggedOut()) {
        BV_LOG_DEBUG(getLogger(), "PATH: " << accountFilePath().string());
        BV_LOG_INFO(getLogger(), "Unsecure Wi-Fi check stopped since user is logged out.");
        // A logged-out user with an account file gets the sign-out notification instead, unless
        // notifications are off; the network is not stamped here.
        if (m_accountFileExists() && !disableNotifications) {
            BV_LOG_INFO(getLogger(), "Notify user that they're connected unsecurely, and to sign out");
            emit wifiSecurityNotification();
            return;
        }
        // A new user, without an account file, is warned or protected like anyone.
    }
    if (m_connectionStateMachine->isConnected() || m_connectionStateMachine->isConnecting()) {
        BV_LOG_INFO(getLogger(), "Unsecure Wi-Fi check stopped since VPN is already up.");
        return;
    }
    // The check stops only when neither protection nor notifications are wanted: protection on
    // with notifications off still protects.
    if (!enableProtection && disableNotifications) {
        BV_LOG_INFO(getLogger(), "Unsecure Wi-Fi check stopped since Wi-Fi Security feature is turned off.");
        return;
    }
    if (!determineWifiStatus(name)) {
        BV_LOG_INFO(getLogger(), "Connected to previously known network \""
                                     << ssidForLog(name)
                                     << "\" < 48hrs, and we have shown the dialog before - do nothing.");
        return;
    }
    // Auto-protection stamps the network at once, so for the next 48 hours it is due only because
    // protection is on.
    if (enableProtection) {
        BV_LOG_DEBUG(getLogger(), "AUTO-ENCRYPT is ON, starting the VPN.");
        emit wifiSecurityTriggered();
        updateTimestampForSSID(name);
        return;
    }
    BV_LOG_DEBUG(getLogger(), "AUTO-ENCRYPT is OFF, showing unsecure Wi-Fi notification.");
    // Stamped when the user answers.
    showWarningFor(name);
}

bool WifiSecurityController::determineWifiStatus(std::string SSID)
{
    // While login is still initializing, no network is due, so the check does nothing.
    if (m_loginStateMachine->isInitializing())
        return false;
    const auto known = m_knownSSIDs.entries().find(SSID);
    if (known == m_knownSSIDs.entries().end())
        return true;
    // Unsigned, so that a stamp later than now (a clock set back) wraps and is due.
    const std::uint32_t elapsed = static_cast<std::uint32_t>(now()) - static_cast<std::uint32_t>(known->second);
    if (elapsed > kQuietSeconds)
        return true;
    // Within the quiet time a known network is still due when protection is on, so protection
    // starts again; with protection off, no repeat alert appears.
    return m_settings->getBool(kGroup, kEnableProtection, false);
}

void WifiSecurityController::showUnsecureNetworkWarning()
{
    // Without a name, the answer stamps whatever network is joined at the time it is given.
    showWarningFor(boost::none);
}

void WifiSecurityController::showWarningFor(const boost::optional<std::string>& SSID)
{
    // One question at a time: a second alert would answer for the same network twice.
    if (pendingAlert())
        return;
    // Set before the alert exists, so the answer stamps the network that was asked about even if
    // another has been joined since.
    m_warnedSSID = SSID;
    // Replacing the pointer deletes any earlier, already answered alert, whose destructor
    // withdraws its box later.
    m_pendingAlert.reset(new UnsecureNetworkAlert(
        alertTexts(), [this](int responseFlags) { unsecureNetworkWarningCallback(responseFlags); }));
    m_pendingAlert->show();
}

UnsecureNetworkAlert::Texts WifiSecurityController::alertTexts()
{
    UnsecureNetworkAlert::Texts texts;
    texts.header = tr("Warning - Wi-Fi not secure");
    texts.message = tr("You have connected to an unsecured Wi-Fi network. Your internet browsing and personal "
                       "information may be visible to others. \n\nEnable Wi-Fi Security to automatically "
                       "encrypt your data on unsecured networks.");
    texts.encrypt = tr("Encrypt");
    texts.dismiss = tr("Dismiss");
    texts.remember = tr("Remember my selection");
    return texts;
}

void WifiSecurityController::hideUnsecureNetworkWarning()
{
    // Deleting the alert withdraws its box without an answer, so no stamp and no setting change
    // follow.
    m_pendingAlert.reset();
    m_warnedSSID = boost::none;
}

void WifiSecurityController::unsecureNetworkWarningCallback(int responseFlags)
{
    // Bit 0 clear means Encrypt was clicked; closing the box sets it, the same as Dismiss.
    const bool encrypt = (responseFlags & UnsecureNetworkAlert::kDismissed) == 0;
    const bool remember = (responseFlags & UnsecureNetworkAlert::kRemember) != 0;
    processUnsecureNetworkWarning(encrypt, remember);
}

void WifiSecurityController::processUnsecureNetworkWarning(bool encrypt, bool remember)
{
    // Falls back to the network joined now when the alert carried no name; with neither, nothing
    // is stamped.
    const boost::optional<std::string> warned = m_warnedSSID ? m_warnedSSID : currentSSID();
    m_warnedSSID = boost::none;
    if (warned)
        updateTimestampForSSID(*warned);

    if (encrypt && remember) {
        BV_LOG_DEBUG(getLogger(), "Encrypt + Remember...");
        onEncrypt();
        // Encrypt with Remember turns protection on for later checks and also starts it now; plain
        // Encrypt only starts it now.
        emit wifiSecurityTriggered();
    } else if (remember) {
        BV_LOG_DEBUG(getLogger(), "Dismiss + Remember...");
        // Dismiss with Remember turns notifications off; while protection stays off, later open
        // networks then stop at the feature-off check.
        onDismiss();
    } else if (encrypt) {
        BV_LOG_DEBUG(getLogger(), "One-time encrypt...");
        emit wifiSecurityTriggered();
    } else {
        BV_LOG_DEBUG(getLogger(), "One-time dismiss...");
    }
}

void WifiSecurityController::onEncrypt()
{
    m_settings->setBool(kGroup, kEnableProtection, true);
    m_encryptStatus(true);
}

void WifiSecurityController::onDismiss()
{
    m_settings->setBool(kGroup, kDisableNotifications, true);
    m_notificationStatus(true);
}

void WifiSecurityController::updateTimestampForSSID(const std::string& SSID)
{
    BV_LOG_INFO(getLogger(), "Adding/updating SSID \"" << ssidForLog(SSID) << "\" to known SSID list.");
    m_knownSSIDs.set(SSID, now());
    // The whole file is rewritten on each stamp; if the save fails, the new stamp is kept only in
    // memory.
    m_knownSSIDs.save();
}

}  // namespace bvUI
