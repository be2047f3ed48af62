/*
 * Scopes a session value in the log4cxx MDC. The constructor remembers the current value and sets
 * a non-empty new one; the destructor then restores the old value, or removes the key when there
 * was none.
 */
#include "components/core/thread/bvCORLogSession.h"

#include <log4cxx/mdc.h>

namespace bvCOR {

std::string LogSession::current()
{
    log4cxx::LogString value;
    return log4cxx::MDC::get(kKey, value) ? value : std::string();
}

std::string LogSession::ofUser(uid_t uid)
{
    return "uid " + std::to_string(uid);
}

LogSession::LogSession(const std::string& session) : m_set(!session.empty()), m_previous(current())
{
    if (m_set) log4cxx::MDC::put(kKey, session);
}

LogSession::~LogSession()
{
    if (!m_set) return;
    if (m_previous.empty()) log4cxx::MDC::remove(kKey);
    else log4cxx::MDC::put(kKey, m_previous);
}

}  // namespace bvCOR
