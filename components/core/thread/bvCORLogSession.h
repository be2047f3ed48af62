#pragma once

#include <sys/types.h>

#include <string>

namespace bvCOR {

// Whom the lines logged on this thread are charged to: a client's lines share
// one budget in the log, also those logged on the threads that go on working for
// it after its command returned. Kept in log4cxx's mapped diagnostic context.
class LogSession
{
public:
    // The context key.
    static constexpr const char* kKey = "session";

    // The session this thread logs for, "" when none.
    static std::string current();
    // One local user's session: however many connections they open, their lines
    // share one budget.
    static std::string ofUser(uid_t uid);

    // Logs for `session` until the object goes, then for the previous one
    // again; "" leaves the thread's session as it is.
    explicit LogSession(const std::string& session);
    ~LogSession();
    LogSession(const LogSession&) = delete;
    LogSession& operator=(const LogSession&) = delete;

private:
    bool m_set = false;
    std::string m_previous;
};

}  // namespace bvCOR
