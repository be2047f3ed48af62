#include "openvpn/bvOVPNLog.h"

#include <log4cxx/logger.h>

#include "openvpn/bvOVPNLogText.h"

namespace bvOVPN {

namespace {

// The first flag the line carries decides the level; none of them means debug.
log4cxx::LevelPtr levelOf(const Model::Log::Line& line)
{
    using Model::Log::Level;
    if (line.hasLevel(Level::Fatal)) return log4cxx::Level::getFatal();
    if (line.hasLevel(Level::Error)) return log4cxx::Level::getError();
    if (line.hasLevel(Level::Info)) return log4cxx::Level::getInfo();
    if (line.hasLevel(Level::Warning)) return log4cxx::Level::getWarn();
    return log4cxx::Level::getDebug();
}

}  // namespace

void log(const Model::Log::Line& line)
{
    log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("<openvpn>");
    log4cxx::LevelPtr level = levelOf(line);
    if (logger->isEnabledFor(level)) logger->forcedLog(level, escapeForLog(line.message()), LOG4CXX_LOCATION);
}

}  // namespace bvOVPN
