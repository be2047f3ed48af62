#pragma once

#include <stdexcept>
#include <string>

#include <systemd/sd-bus.h>

namespace bvNETTest {

// An sd-bus error for the D-Bus doubles of the tests: freed when it goes, and
// turned into an exception naming the call that failed.
class SdBusError
{
public:
    SdBusError() = default;
    ~SdBusError() { sd_bus_error_free(&m_error); }
    SdBusError(const SdBusError&) = delete;
    SdBusError& operator=(const SdBusError&) = delete;

    sd_bus_error* get() { return &m_error; }
    void throwIfFailed(int r, const std::string& what)
    {
        if (r < 0)
            throw std::runtime_error(what + ": " + (m_error.message ? m_error.message : "failed"));
    }

private:
    sd_bus_error m_error = SD_BUS_ERROR_NULL;
};

}  // namespace bvNETTest
