#pragma once

namespace bvUI {

// The process-wide assertion hook of the client. A failed BV_UI_ASSERT formats
// its message (printf style, cut to 1023 characters) and hands the expression,
// the message, the source file and the line to the one installed handler.
typedef void (*AssertHandler)(const char* expression, const char* message, const char* file, int line);

// Writes "<file>(<line>): Assert Failure: '<expression>' <message>" and a
// newline to standard error.
void defaultAssertHandler(const char* expression, const char* message, const char* file, int line);

AssertHandler getAssertHandler();
// A null handler puts the default back: a failed assertion always reaches one.
void setAssertHandler(AssertHandler handler);

// Called by BV_UI_ASSERT when the expression is false.
void assertFailed(const char* expression, const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

}  // namespace bvUI

// Checks `expression`; when false, reports it with a printf-style message.
#define BV_UI_ASSERT(expression, ...)                                            \
    do {                                                                         \
        if (!(expression))                                                       \
            ::bvUI::assertFailed(#expression, __FILE__, __LINE__, __VA_ARGS__); \
    } while (0)
