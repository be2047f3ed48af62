/*
 * Keeps the process-wide assertion handler in an atomic, so it can be read and swapped from any
 * thread. assertFailed formats the printf-style message into a fixed stack buffer and passes it,
 * along with the expression, file and line, to whichever handler is current at that moment.
 */
#include "ui/app/bvUIAssert.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace bvUI {

namespace {

const size_t kMessageBufferSize = 1024;

std::atomic<AssertHandler> g_handler{&defaultAssertHandler};

}  // namespace

void defaultAssertHandler(const char* expression, const char* message, const char* file, int line)
{
    std::fprintf(stderr, "%s(%d): Assert Failure: ", file, line);
    std::fprintf(stderr, "'%s' ", expression);
    std::fprintf(stderr, "%s", message);
    std::fprintf(stderr, "\n");
}

AssertHandler getAssertHandler()
{
    return g_handler.load();
}

void setAssertHandler(AssertHandler handler)
{
    g_handler.store(handler ? handler : &defaultAssertHandler);
}

void assertFailed(const char* expression, const char* file, int line, const char* format, ...)
{
    char message[kMessageBufferSize];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf truncates longer messages to 1023 characters plus the terminator, so an oversized
    // format never overruns the buffer.
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    g_handler.load()(expression, message, file, line);
}

}  // namespace bvUI
