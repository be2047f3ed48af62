/*
 * Sets up runs outside the application. Both getLogger functions hand out the "test" logger,
 * initLogging() swaps in a console logging setup, and the pool functions create and release one
 * process-wide pool under one mutex.
 */
#include "components/test/bvTESTLogging.h"

#include <memory>
#include <mutex>

#include <log4cxx/helpers/properties.h>
#include <log4cxx/propertyconfigurator.h>

#include "components/core/thread/bvCORAutoreleasePool.h"

namespace bvTEST {

namespace {
std::mutex s_poolMutex;
std::unique_ptr<bvCOR::AutoreleasePool> s_pool;
}  // namespace

bvCOR::Logger getLogger()
{
    return bvCOR::Logger("test");
}

bvCOR::Logger Logging::getLogger()
{
    return bvTEST::getLogger();
}

void initLogging()
{
    log4cxx::helpers::Properties properties;
    // The root is set to DEBUG with the single appender A1, so every logger with no level of its
    // own inherits both.
    properties.setProperty(LOG4CXX_STR("log4j.rootLogger"), LOG4CXX_STR("DEBUG, A1"));
    properties.setProperty(LOG4CXX_STR("log4j.appender.A1"), LOG4CXX_STR("org.apache.log4j.ConsoleAppender"));
    properties.setProperty(LOG4CXX_STR("log4j.appender.A1.layout"), LOG4CXX_STR("org.apache.log4j.PatternLayout"));
    properties.setProperty(LOG4CXX_STR("log4j.appender.A1.layout.ConversionPattern"),
                           LOG4CXX_STR("%d [%-5t] %5p %c{1} - %m%n"));
    // PropertyConfigurator reads the log4j property names, so the org.apache.log4j class names
    // select log4cxx's console appender and pattern layout.
    log4cxx::PropertyConfigurator::configure(properties);
}

void createAutoreleasePool()
{
    std::lock_guard<std::mutex> lock(s_poolMutex);
    // The new pool is built before reset() destroys any earlier one, so creating twice leaves
    // exactly one pool.
    s_pool.reset(new bvCOR::AutoreleasePool);
}

void drainAutoreleasePool()
{
    std::lock_guard<std::mutex> lock(s_poolMutex);
    // Destroying under the same lock keeps a concurrent create from racing with the old pool's
    // destructor.
    s_pool.reset();
}

}  // namespace bvTEST
