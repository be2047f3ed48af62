#pragma once

#include <cstddef>
#include <string>

namespace bvOVPN {

// Text that came from outside the helper (OpenVPN, a client, a dropped file) as it
// may go into the log: every control byte and the backslash are written as
// "\xNN", so such text can neither end a log line nor forge one.
std::string escapeForLog(const std::string& text);

// escapeForLog of at most the first `maxBytes` of the text; when the text is
// longer, followed by how long it is: text of another's making costs the log
// little, however long it is.
std::string excerptForLog(const std::string& text, std::size_t maxBytes);

// Whether the text is valid UTF-8 holding no control character (C0, DEL or C1).
bool isPrintableUtf8(const std::string& text);

}  // namespace bvOVPN
