#pragma once

#include <QString>

namespace bvAPI {
class Request;
}

namespace bvUI {

// The one sentence a failed web-API call of a sign-in or an account creation
// shows the user. The sign-in text is rich text for the login page's status
// label: every character of it is escaped, and only the built-in "too many
// devices" text carries a link (to the account site). The account-creation
// text is plain text. Texts are translated in the context of the controller
// that shows them.
QString signInErrorText(const bvAPI::Request& request);
QString accountCreationErrorText(const bvAPI::Request& request);

}  // namespace bvUI
