/*
 * Tries the firmware product serial and then the machine-id file, returning the first value that
 * reads and is not empty. A serial that cannot be read, as for a non-root process, falls through
 * to the machine-id.
 */
#include "components/os/bvOSSerialNumber.h"

#include "components/os/bvOSSystemFile.h"

namespace bvOS {

std::string platformSerialNumber(const boost::filesystem::path& root)
{
    for (const char* source : {"sys/class/dmi/id/product_serial", "etc/machine-id"}) {
        std::string serial;
        if (readSystemLine(root / source, serial) && !serial.empty())
            return serial;
    }
    return std::string();
}

}  // namespace bvOS
