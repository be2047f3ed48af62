/*
 * Builds one screenshot entry per pop-up card call site. cardCalls lists each site as a CardCall:
 * a name, a title and a text held as functions that translate in that site's context only when
 * called, and the priority the site passes. cardScreenshotWindows wraps every CardCall into an
 * entry named "card-<name>" whose builder creates the NotificationWidget, shows it, grabs its
 * window and closes it. Because translation is deferred to the lambdas, each card shows the
 * language installed when its entry is built, not when the list was made.
 */
#include "targets/screenshots/bvUIScreenshotCards.h"

#include <functional>

#include <QApplication>
#include <QCoreApplication>

#include "ui/notify/bvUIActionGrowlWidget.h"
#include "ui/notify/bvUIGrowlWidget.h"
#include "ui/notify/bvUINotificationWidget.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/widgets/bvUIBrandText.h"
#include "ui/widgets/bvUIServiceName.h"
#include "ui/widgets/bvUISentencePieces.h"
#include "targets/screenshots/bvUIScreenshotPicture.h"

namespace bvUI {

namespace {

// The call sites' translation contexts.
const char* const kApplication = "bvUI::Application::Impl";
// The contexts must name the classes whose tr() makes each text; under any other context the
// lookup finds nothing and the English source is shown.
const char* const kBanner = "bvUI::InAppNotifyController";
const char* const kConnection = "bvUI::VPNConnectionController::Impl";
const char* const kRegions = "bvUI::RegionController";
const char* const kUpdates = "bvUI::UpdateController";

// Example values: a region as the service names it, one whose name carries
// markup characters (shown as they read), and the service's own words.
const char* const kRegion = "United Kingdom";
// Holds markup characters so the picture shows whether serviceNameForRichText renders them as they
// read rather than as italics and an entity.
const char* const kMarkupRegion = "<i>X</i> & Co";
// The same characters are returned by serviceWordingExample, so both uses carry identical words.
const char* const kServiceWording = "Your session has expired. Please sign in again.";

// Priorities as the call sites pass them: kBlue for the blue cards, the widget's alert priority
// for the red ones, and 0 for the rest.
const int kBlue = 1;
const int kRed = NotificationWidget::kAlertPriority;

QString tr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// As the sign-in and account-creation controllers hand a text to the card.
QString asMarkup(const QString& characters)
{
    // Escapes before wrapping, so that only the <qt> tags are markup: "Quit Brevanto & try again"
    // becomes "<qt>Quit Brevanto &amp; try again</qt>", and the ampersand shows as typed.
    return "<qt>" + characters.toHtmlEscaped() + "</qt>";
}

// One call site's card. The title and text are functions rather than strings so that translation
// happens when the card is built.
struct CardCall
{
    const char* name;
    std::function<QString()> title;
    std::function<QString()> text;
    int priority;
};

// A call site's fixed title and text.
CardCall fixed(const char* name, const char* context, const char* title, const char* text, int priority)
{
    // The context, title and text pointers are captured by value; they point at string literals,
    // which outlive fixed() and the returned CardCall.
    return {name, [=] { return tr(context, title); }, [=] { return tr(context, text); }, priority};
}

// The connection's card once the tunnel is up in `region`.
CardCall connectedTo(const char* name, const char* region)
{
    // The region pointer is captured by value; both callers pass string literals.
    return {name, [] { return tr(kConnection, "Brevanto VPN connected"); },
            [region] {
                // The region goes through serviceNameForRichText before it is put between the <b>
                // tags in place of %1.
                return tr(kConnection, "You've connected to <b>%1</b> our secure VPN server.")
                    .arg(serviceNameForRichText(region));
            },
            kBlue};
}

std::vector<CardCall> cardCalls()
{
    return {
        // The application's errors, all red.
        fixed("nointernet", kApplication, "No internet detected",
              "It seems you are not currently connected to the internet.", kRed),
        fixed("nointernet-reconnecting", kApplication, "No internet detected",
              "You are not connected to the internet. Make sure it's working and we'll reconnect you.", kRed),
        fixed("hotspot-signin", kApplication, "Hotspot detected",
              "It seems you are behind a Wi-Fi hotspot that requires sign in.", kRed),
        fixed("proxy-signin", kApplication, "Proxy server detected",
              "It seems you are behind a proxy server that requires sign in.", kRed),
        fixed("hotspot", kApplication, "Hotspot detected",
              "A Wi-Fi hotspot is preventing a connection to the Brevanto network.", kRed),
        fixed("httpproxy", kApplication, "HTTP proxy detected",
              "A HTTP proxy is preventing a connection to the Brevanto network.", kRed),
        fixed("fatal", kApplication, "Oops.",
              "Looks like a minor issue on our end. Please try again in a minute or two.", kRed),
        fixed("noservers-fallback", kApplication, "No servers found",
              "Could not find any servers to connect to. Falling back to previous region.", kRed),
        fixed("noservers", kApplication, "No servers found",
              "Could not find any servers to connect to. Please check your internet connection.", kRed),
        {"tunneldriver", [] { return tr(kApplication, "Tunnel driver issue"); },
         [] {
             // The support address is escaped before the <b> tags are added, so the tags stay
             // markup while any special character in the address shows as written; joinAroundName
             // places it between the two translated halves.
             return joinAroundName(tr(kApplication, "Please contact our support team at"),
                                   "<b>" + hostTable().supportEmail.toHtmlEscaped() + "</b>",
                                   tr(kApplication, "for help."));
         },
         kRed},
        fixed("securetunnel", kApplication, "Secure tunnel issue",
              "Oops, looks like we couldn't establish a secure connection. Please try again!", kRed),
        fixed("anotheruser", kApplication, "Could not connect",
              "Brevanto is connected by another user on this computer.", kRed),
        fixed("couldnotconnect", kApplication, "Could not connect",
              "Please check your internet connection and try again.", kRed),
        fixed("helperrestarting", kApplication, "Could not connect",
              "A Brevanto component stopped responding. We'll reconnect you once it's back.", kRed),
        fixed("helpernotresponding", kApplication, "Could not connect",
              "A Brevanto component is not responding. Please connect again to retry.", kRed),
        fixed("torrentregion", kApplication, "Torrent client detected", "Region switching is disabled.", kRed),
        // The application's news.
        fixed("contacting", kApplication, "Contacting Brevanto...",
              "Please wait while we establish a secure connection. This may take up to 60 seconds.", kBlue),
        fixed("wifi-signin", kApplication, "Wi-Fi Security",
              "You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.", 0),
        fixed("wifi-secured", kApplication, "Wi-Fi Security", "We've secured your unsecure Wi-Fi network.", 0),
        fixed("updating", kApplication, "Updating Brevanto VPN",
              "The application will restart once the update has completed.", kBlue),
        fixed("restarting", kBanner, "Brevanto VPN was updated: restarting",
              "The new version starts once it is installed.", kBlue),
        // The connection's states.
        fixed("connecting", kConnection, "Connecting...", "Just one sec! We're encrypting your internet connection.",
              0),
        fixed("disconnected", kConnection, "Disconnected",
              "Brevanto VPN is disconnected. Your connection is now unprotected.", kBlue),
        connectedTo("connected", kRegion),
        connectedTo("connected-markup", kMarkupRegion),
        // The region menu.
        fixed("switching-optimized", kRegions, "Switching regions...",
              "Please wait while we switch you to <b>Brevanto Optimized</b>.", kBlue),
        {"switching-region", [] { return tr(kRegions, "Switching regions..."); },
         [] {
             return tr(kRegions, "Please wait while we switch you to the <b>%1</b> region.")
                 .arg(serviceNameForRichText(kRegion));
         },
         kBlue},
        // The updater.
        {"preparingupdate", [] { return tr(kUpdates, "Preparing update..."); },
         [] { return keepBrandWhole(tr(kUpdates, "Please wait while we prepare the new update.")); }, kBlue},
        // Sign-in and account creation: a text of the service's error table, and the
        // service's own reason for ending a session.
        {"signinerror", [] { return tr("bvUI::LoginController::Impl", "Sign in error"); },
         [] {
             // arg fills in the support address first, and asMarkup then escapes the whole text,
             // address included, so nothing in it is read as markup.
             return asMarkup(tr("bvUI::LoginController",
                                "Session timed out. Quit Brevanto & try again or contact support at %1.")
                                 .arg(hostTable().supportEmail));
         },
         kRed},
        {"signedout", [] { return tr("bvUI::LoginController::Impl", "Signed Out"); },
         [] { return asMarkup(kServiceWording); }, kRed},
        {"createaccounterror", [] { return tr("bvUI::RegisterController::Impl", "Create account error"); },
         [] {
             return asMarkup(tr("bvUI::RegisterController",
                                "This email is in use by another account. Please try again."));
         },
         kRed},
    };
}

// A card is a window of its own: shown, grabbed, and kept as a picture.
std::unique_ptr<QWidget> cardPicture(const NotificationWidgetPtr& card)
{
    // The form to grab is the card's growlWidget when that is set, otherwise its
    // actionGrowlWidget.
    QWidget* form = card->growlWidget ? static_cast<QWidget*>(card->growlWidget)
                                      : static_cast<QWidget*>(card->actionGrowlWidget);
    card->show();
    // Lets the show take effect (layout and painting) before the window is grabbed.
    QApplication::processEvents();
    const QPixmap picture = grabShown(form->window());
    // Closed once grabbed, so the card is not left on screen when the next entry builds its own.
    card->close();
    return pictureOf(picture);
}

}  // namespace

std::vector<ScreenshotWindow> cardScreenshotWindows()
{
    std::vector<ScreenshotWindow> windows;
    for (const CardCall& call : cardCalls()) {
        // The CardCall is copied into the builder because the vector cardCalls returns is a
        // temporary that is gone before any builder runs.
        windows.push_back({QString("card-") + call.name, [call] {
                               // Only here are the title and text functions called, so both are
                               // translated in the language installed at this moment.
                               return cardPicture(NotificationWidget::create(call.title(), call.text(), call.priority));
                           }, {}});
    }
    return windows;
}

QString serviceWordingExample()
{
    // fromLatin1 is enough because the example's characters are plain ASCII.
    return QString::fromLatin1(kServiceWording);
}

}  // namespace bvUI
