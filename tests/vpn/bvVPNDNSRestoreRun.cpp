// The helper's restore of the DNS copies OpenVPN's scripts left, as a program of
// its own, for tests that run it beside the real scripts in namespaces of theirs:
// restores the copies in the folder $1 into the resolver file $2 and writes its
// log lines to standard error. Exits 0 when it restored one, 1 when not.
#include <log4cxx/consoleappender.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include "components/core/thread/bvCORProgramEnd.h"
#include "vpn/bvVPNDNSRestore.h"

int main(int argc, char** argv)
{
    if (argc != 3) return bvCOR::finishBeforeExit(2);
    auto root = log4cxx::Logger::getRootLogger();
    root->setLevel(log4cxx::Level::getInfo());
    root->addAppender(std::make_shared<log4cxx::ConsoleAppender>(
        std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("restore: %m%n")), LOG4CXX_STR("System.err")));
    return bvCOR::finishBeforeExit(bvVPN::restoreDNSLeftBehind(argv[1], argv[2]) ? 0 : 1);
}
