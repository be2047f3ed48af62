/*
 * Turns a failed web-API request into one translated sentence, in one of two wordings.
 * plainErrorText checks the request in a fixed order: the first API error (a server message, then
 * the code table, then a generic code text), then the HTTP status, then the proxy status, and last
 * the transfer code. The two public functions share it. The sign-in function escapes the result
 * for rich text and, for the "too many devices" code, fills in a link to the account site. The
 * creation function fills in that site as plain text.
 */
#include "ui/signin/bvUIAPIErrorText.h"

#include <QCoreApplication>

#include "components/api/bvAPIRequest.h"
#include "ui/platform/bvUIHosts.h"

namespace bvUI {

namespace {

// One sentence in the sign-in wording and in the account-creation wording, each
// translated in its controller's context.
struct Wording
{
    // Source text looked up in the bvUI::LoginController context.
    const char* signIn;
    // Source text looked up in the bvUI::RegisterController context.
    const char* creation;
};

// One row of the code table.
struct CodeText
{
    // Compared with the code of the request's first API error.
    int code;
    Wording wording;  // "%1" stands for the support address (for 610, the account site)
};

// The code of "too many devices": its text names the account site.
const int kMaxDevicesCode = 610;

// plainErrorText searches this table from the top. Each code appears once, so the order of the
// rows does not change the result. QT_TRANSLATE_NOOP only marks the texts for translation; they
// are translated when they are looked up.
const CodeText kCodeTexts[] = {
    {1, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Oops, something went wrong! Contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Oops, something went wrong! Contact Brevanto support at %1.")}},
    {3, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Please enter a valid email address and try again."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Please enter a valid email address and try again.")}},
    {4, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Please enter a valid password and try again."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Please enter a valid password and try again.")}},
    {7, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Your email and/or password are incorrect. Please try again."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Your email and/or password are incorrect. Please try again.")}},
    {8, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Device does not exist. Visit the Brevanto website to manage your account's device list."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Device does not exist. Visit the Brevanto website to manage your account's device list.")}},
    {9, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Device does not exist. Visit the Brevanto website to manage your account's device list."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Device does not exist. Visit the Brevanto website to manage your account's device list.")}},
    {10, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Your email and/or password are incorrect. Please try again."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Your email and/or password are incorrect. Please try again.")}},
    {11, {QT_TRANSLATE_NOOP("bvUI::LoginController", "The email you entered is invalid. Please try again."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "The email you entered is invalid. Please try again.")}},
    {12, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Try signing in again or contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Try signing in again or contact Brevanto support at %1.")}},
    {19, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Invalid client."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Invalid client.")}},
    {20, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Session timed out. Quit Brevanto & try again or contact support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Session timed out. Quit Brevanto and try again or contact support at %1.")}},
    {21, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Please quit Brevanto and try again or contact support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Please quit Brevanto and try again or contact support at %1.")}},
    {22, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Oops, something went wrong! Contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Oops, something went wrong! Contact Brevanto support at %1.")}},
    {23, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Please sign out and try again or contact support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Please sign out and try again or contact support at %1.")}},
    {24, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Please check your credentials and try again."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Please check your credentials and try again.")}},
    {26, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Oops, something went wrong! Contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Oops, something went wrong! Contact Brevanto support at %1.")}},
    {27, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Account no longer active. Contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Account no longer active. Contact Brevanto support at %1.")}},
    {28, {QT_TRANSLATE_NOOP("bvUI::LoginController", "The subscriber is not in the Brevanto network"),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "The subscriber is not in the Brevanto network")}},
    {601, {QT_TRANSLATE_NOOP("bvUI::LoginController", "This email is in use by another account. Please try again."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "This email is in use by another account. Please try again.")}},
    {602, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Please contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Please contact Brevanto support at %1.")}},
    {603, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Oops, something went wrong! Contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Oops, something went wrong! Contact Brevanto support at %1.")}},
    {604, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Oops, something went wrong! Contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Oops, something went wrong! Contact Brevanto support at %1.")}},
    {605, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Oops, something went wrong! Contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Oops, something went wrong! Contact Brevanto support at %1.")}},
    {606, {QT_TRANSLATE_NOOP("bvUI::LoginController", "An error occurred during registration. Contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "An error occurred during registration. Contact Brevanto support at %1.")}},
    {608, {QT_TRANSLATE_NOOP("bvUI::LoginController", "The redemption code has already been claimed."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "The redemption code has already been claimed.")}},
    {609, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Sorry! This Brevanto account is not supported on Mac and Windows."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Sorry! This Brevanto account is not supported on Mac and Windows.")}},
    {kMaxDevicesCode, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Max number of devices reached. Remove device/upgrade your plan at %1"),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Max number of devices reached. Remove device/upgrade your plan at %1.")}},
    {611, {QT_TRANSLATE_NOOP("bvUI::LoginController", "This device cannot be registered. There is no plan that supports this device type."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "This device cannot be registered. There is no plan that supports this device type.")}},
    {800, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Try again later or contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Try again later or contact Brevanto support at %1.")}},
    {801, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Try again later or contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Try again later or contact Brevanto support at %1.")}},
    {802, {QT_TRANSLATE_NOOP("bvUI::LoginController", "Oops, something went wrong. Please contact Brevanto support at %1."),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "Oops, something went wrong. Please contact Brevanto support at %1.")}},
    {1700, {QT_TRANSLATE_NOOP("bvUI::LoginController", "No account associated with this email"),
      QT_TRANSLATE_NOOP("bvUI::RegisterController", "No account associated with this email")}},
};

// Used for codes missing from the table: %1 takes bvAPI::errorCodePrefix of the code and %2 the
// number itself, so code 42 gives "API error: (" followed by that prefix, 42 and ")".
const Wording kUnknownCode = {QT_TRANSLATE_NOOP("bvUI::LoginController", "API error: (%1%2)"),
     QT_TRANSLATE_NOOP("bvUI::RegisterController", "API error: (%1%2)")};
// %1 is the status number: 503 gives "HTTP error: (HTTP503).".
const Wording kHttpError = {QT_TRANSLATE_NOOP("bvUI::LoginController", "HTTP error: (HTTP%1)."),
     QT_TRANSLATE_NOOP("bvUI::RegisterController", "HTTP error: (HTTP%1).")};
// Chosen when connectStatus is set and is not 200.
const Wording kProxyRefused =
    {QT_TRANSLATE_NOOP("bvUI::LoginController", "An HTTP proxy is preventing signing in. Please check your internet connection."),
     QT_TRANSLATE_NOOP("bvUI::RegisterController", "An HTTP proxy is preventing signing in. Please check your internet connection.")};
// Chosen when no API error, no failing status and no transfer code explains the failure.
const Wording kNothingToGoBy = {QT_TRANSLATE_NOOP("bvUI::LoginController", "An error occurred while signing in."),
     QT_TRANSLATE_NOOP("bvUI::RegisterController", "An error occurred while signing in.")};
// Chosen for the transfer codes listed in kOfflineCodes.
const Wording kOffline =
    {QT_TRANSLATE_NOOP("bvUI::LoginController", "Could not connect to the internet. Please check your internet connection."),
     QT_TRANSLATE_NOOP("bvUI::RegisterController", "Could not connect to the internet. Please check your internet connection.")};
// libcurl's own words ("Couldn't connect to server") are for the log, not for
// the user; the code stays for support.
const Wording kTransferFailed =
    {QT_TRANSLATE_NOOP("bvUI::LoginController", "Could not reach the Brevanto service. Please try again in a moment. (NET%1)"),
     QT_TRANSLATE_NOOP("bvUI::RegisterController", "Could not reach the Brevanto service. Please try again in a moment. (NET%1)")};

// Transfer failures that mean the internet is out of reach: no answer while
// receiving, the host name not resolved.
const int kOfflineCodes[] = {56, 6};

// Chooses which of a Wording's two texts is used, and in which translation context.
enum class Flavour { SignIn, Creation };

QString translated(Flavour flavour, const Wording& wording)
{
    // The context strings must match those given to QT_TRANSLATE_NOOP above; otherwise no
    // translation is found and the source text comes back unchanged.
    return flavour == Flavour::SignIn ? QCoreApplication::translate("bvUI::LoginController", wording.signIn)
                                      : QCoreApplication::translate("bvUI::RegisterController", wording.creation);
}

// The sentence as plain text. The "too many devices" text comes back with its
// "%1" left in and isMaxDevices set: the caller puts the site's name there, as
// text or as a link.
QString plainErrorText(const bvAPI::Request& request, Flavour flavour, bool& isMaxDevices)
{
    // Reset first, because only the table's 610 row sets it.
    isMaxDevices = false;
    // Only the first API error is shown, and it outranks every status and transfer code checked
    // below.
    if (!request.errors().empty()) {
        const int code = request.errors().front().code();
        // A message from the server wins over the table, even for 610. It comes back untranslated,
        // with isMaxDevices false.
        if (!request.customErrorMessage().empty())
            return QString::fromStdString(request.customErrorMessage());
        for (const CodeText& row : kCodeTexts) {
            if (row.code != code)
                continue;
            // For 610 the text keeps its "%1", because the caller fills it with the account site
            // and not the support address.
            isMaxDevices = code == kMaxDevicesCode;
            const QString text = translated(flavour, row.wording);
            // Not every text quotes the support address.
            return isMaxDevices || !text.contains("%1") ? text : text.arg(hostTable().supportEmail);
        }
        // The code appears twice in the text, once as its prefix and once as its number.
        return translated(flavour, kUnknownCode).arg(QString::fromStdString(bvAPI::errorCodePrefix(code)),
                                                     QString::number(code));
    }
    // A status of 0 or 200 is passed over. For example, 404 gives the HTTP wording even when a
    // transfer code is also set.
    if (request.httpStatus() != 0 && request.httpStatus() != 200)
        return translated(flavour, kHttpError).arg(request.httpStatus());
    // Looked at only when the HTTP status said nothing.
    if (request.connectStatus() != 0 && request.connectStatus() != 200)
        return translated(flavour, kProxyRefused);
    // The transfer code, looked at last; 0 means there is nothing left to go by.
    const int networkCode = request.networkCode();
    if (networkCode == 0)
        return translated(flavour, kNothingToGoBy);
    // For example, 6 gives the offline wording, while any code not in the list, such as 7, gives
    // the general wording ending in "(NET7)".
    for (int offline : kOfflineCodes)
        if (offline == networkCode)
            return translated(flavour, kOffline);
    return translated(flavour, kTransferFailed).arg(networkCode);
}

}  // namespace

// Escapes the whole sentence, server messages included, so none of it is read as markup. Escaping
// leaves "%1" untouched, so arg still finds it afterwards.
QString signInErrorText(const bvAPI::Request& request)
{
    bool isMaxDevices = false;
    const QString text = plainErrorText(request, Flavour::SignIn, isMaxDevices);
    if (!isMaxDevices)
        return text.toHtmlEscaped();
    // The site name is escaped on its own and then fills both places of "%1": the link target and
    // the link text.
    const QString site = hostTable().accountSiteProduction.toHtmlEscaped();
    return text.toHtmlEscaped().arg(QString("<a href=\"https://%1/\">%1</a>").arg(site));
}

QString accountCreationErrorText(const bvAPI::Request& request)
{
    bool isMaxDevices = false;
    const QString text = plainErrorText(request, Flavour::Creation, isMaxDevices);
    // Plain text: the site's name goes in unescaped and without a link.
    return isMaxDevices ? text.arg(hostTable().accountSiteProduction) : text;
}

}  // namespace bvUI
