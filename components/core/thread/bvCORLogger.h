#pragma once

#include <log4cxx/logger.h>

namespace bvCOR {

// Names a log4cxx logger. Each namespace hands out its own through getLogger();
// the name is looked up at each log statement so that a configuration loaded
// later still applies.
class Logger
{
public:
    explicit Logger(const char* name) : m_name(name) {}

    const char* name() const { return m_name; }
    log4cxx::LoggerPtr get() const { return log4cxx::Logger::getLogger(m_name); }

private:
    const char* m_name;  // static storage; never copied
};

// The logger of the bvCOR namespace: "core".
Logger getLogger();

}  // namespace bvCOR

// Stream-style logging that records file, line and function:
//   BV_LOG_INFO(bvIPC::getLogger(), "Listening on port " << port);
#define BV_LOG_TRACE(logger, message) LOG4CXX_TRACE((logger).get(), message)
#define BV_LOG_DEBUG(logger, message) LOG4CXX_DEBUG((logger).get(), message)
#define BV_LOG_INFO(logger, message) LOG4CXX_INFO((logger).get(), message)
#define BV_LOG_WARN(logger, message) LOG4CXX_WARN((logger).get(), message)
#define BV_LOG_ERROR(logger, message) LOG4CXX_ERROR((logger).get(), message)
#define BV_LOG_FATAL(logger, message) LOG4CXX_FATAL((logger).get(), message)
