/*
 * Reads the host name through an injectable source into a fixed 1024-byte buffer, falls back to a
 * fixed name on failure or on an empty result, and logs the outcome.
 */
#include "ui/platform/bvUIComputerName.h"

#include <unistd.h>

#include "ui/platform/bvUILogging.h"

namespace bvUI {

HostNameSource systemHostNameSource()
{
    return [](char* name, size_t size) { return ::gethostname(name, size); };
}

std::string computerName(const HostNameSource& source)
{
    char buffer[1024] = {0};
    // A null source counts as a failure, so the fallback name is used.
    const int result = source ? source(buffer, sizeof buffer) : -1;
    // POSIX leaves a truncated name unterminated.
    buffer[sizeof buffer - 1] = '\0';
    std::string name = buffer;
    if (result != 0 || name.empty()) {
        BV_LOG_ERROR(getLogger(), "Error in retrieving the computer name.");
        name = "Computer";
    }
    BV_LOG_INFO(getLogger(), "Retrieved Computer Name: " << name);
    return name;
}

}  // namespace bvUI
