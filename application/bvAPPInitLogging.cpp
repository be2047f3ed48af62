#include "application/bvAPPInitLogging.h"

#include <log4cxx/helpers/properties.h>
#include <log4cxx/logger.h>
#include <log4cxx/propertyconfigurator.h>

#include "account/serialization/bvACCStoreSettings.h"
#include "application/bvAPPRateLimitedAppender.h"

namespace bvAPP {

const char* code() { return "bv0212"; }
const char* versionString() { return "3.9.665"; }
const char* versionStringDisplay() { return "3.9.665"; }
const char* buildID() { return "665"; }
int versionMajorNumber() { return 3; }
int versionMinorNumber() { return 9; }
int versionPointNumber() { return 665; }
const char* versionLabel() { return ""; }

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("application");
}

bvCOR::Logger Logging::getLogger()
{
    return bvAPP::getLogger();
}

std::string clientAPIKey()
{
    return ClientIdentity().apiKey();
}

std::string preferencesStore()
{
    return bvACC::StoreSettings().passPhrase;
}

void initLogging(const boost::filesystem::path& logFile, LifeLines lifeLines)
{
    log4cxx::helpers::Properties properties;
    properties.setProperty(LOG4CXX_STR("log4j.rootLogger"), LOG4CXX_STR("DEBUG, logfile"));
    properties.setProperty(LOG4CXX_STR("log4j.appender.logfile"), LOG4CXX_STR("org.apache.log4j.RollingFileAppender"));
    properties.setProperty(LOG4CXX_STR("log4j.appender.logfile.layout"), LOG4CXX_STR("org.apache.log4j.PatternLayout"));
    properties.setProperty(LOG4CXX_STR("log4j.appender.logfile.layout.ConversionPattern"),
                           LOG4CXX_STR("%d [%-5t] %5p %c{1} - %m%n"));
    properties.setProperty(LOG4CXX_STR("log4j.appender.logfile.File"), logFile.string());
    // Five files of 5 MB: enough history to see what led up to a problem.
    properties.setProperty(LOG4CXX_STR("log4j.appender.logfile.MaxFileSize"), LOG4CXX_STR("5MB"));
    properties.setProperty(LOG4CXX_STR("log4j.appender.logfile.MaxBackupIndex"), LOG4CXX_STR("4"));
    log4cxx::PropertyConfigurator::configure(properties);

    // Lines a client can make us repeat are rate-limited before they reach the file.
    const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    if (const log4cxx::AppenderPtr file = root->getAppender(LOG4CXX_STR("logfile"))) {
        root->removeAppender(file);
        // Each user's share is kept beside the log: the helper starts anew for
        // every client that comes after the last one left.
        // The helper lives for a client's connection: what it logs before it
        // knows whose (the banner) waits to be charged to that client's user.
        RateLimitedAppender::Limits limits;
        if (lifeLines == LifeLines::HeldForClaim) limits.heldBeforeClaim = 16 * 1024;
        auto limited = std::make_shared<RateLimitedAppender>(
            file, limits, &std::chrono::steady_clock::now,
            std::make_shared<LogBudgetNotes>(logFile.parent_path() / "LogBudgets"));
        limited->setName(LOG4CXX_STR("logfile"));
        root->addAppender(limited);
    }
}

void chargeLifeTo(const std::string& session)
{
    const log4cxx::AppenderPtr appender = log4cxx::Logger::getRootLogger()->getAppender(LOG4CXX_STR("logfile"));
    if (const auto limited = std::dynamic_pointer_cast<RateLimitedAppender>(appender)) limited->claimLife(session);
}

void initLoggingFromConfigFile(const boost::filesystem::path& configFile)
{
    log4cxx::PropertyConfigurator::configure(log4cxx::File(configFile.string()));
}

}  // namespace bvAPP
