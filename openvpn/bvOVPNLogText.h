#pragma once

#include <string>

namespace bvOVPN {

// Text that came from outside the helper (OpenVPN, a client, a dropped file) as it
// may go into the log: every control byte and the backslash are written as
// "\xNN", so such text can neither end a log line nor forge one.
std::string escapeForLog(const std::string& text);

// Whether the text is valid UTF-8 holding no control character (C0, DEL or C1).
bool isPrintableUtf8(const std::string& text);

}  // namespace bvOVPN
