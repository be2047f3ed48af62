#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace bvTest {

// An environment variable set (or removed, for nullopt) for one scope and
// restored afterwards.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // A null value removes the variable.
    ScopedEnvironment(const char* name, const char* value)
        : ScopedEnvironment(name, value ? std::optional<std::string>(value) : std::nullopt)
    {
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace bvTest
