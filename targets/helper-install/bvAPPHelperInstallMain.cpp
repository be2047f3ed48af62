// Installs the helper as root: brevanto-helper-install --helper PROGRAM --data FOLDER
// [--client PROGRAM] [--root FOLDER] [--group NAME]. The client runs it through pkexec; an
// administrator may run it by hand. Run through pkexec for a user other than root it
// installs only the package's helper below "/" for the group "brevanto".
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include <log4cxx/consoleappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include "application/bvAPPHelperInstaller.h"
#include "application/bvAPPHelperLayout.h"
#include "application/bvAPPHelperPackage.h"
#include "components/core/thread/bvCORProgramEnd.h"

namespace {

std::string usage()
{
    return "usage: brevanto-helper-install --helper PROGRAM --data FOLDER [--client PROGRAM] [--root FOLDER] "
           "[--group NAME]\n"
           "  --helper  the helper program to install (com.brevanto.TarrokService); the package's is\n"
           "            " + bvAPP::HelperPackage::helperProgram().string() + "\n"
           "  --data    the folder holding its install data (client.ovpn, client.up, client.down); the\n"
           "            package's is " + bvAPP::HelperPackage::helperData().string() + "\n"
           "  --client  the client program it is installed for, which an update puts back and restarts;\n"
           "            recorded only when it and every folder above it are root's and writable by no one else\n"
           "  --root    the folder everything is installed below (default /); it and every folder\n"
           "            above it must be root's and writable by no one else\n"
           "  --group   the group whose members may use the helper's socket (default brevanto)\n"
           "Run through pkexec for a user other than root, it installs only below / for the group\n"
           "brevanto, only the package's helper and install data, records only the package's client,\n"
           "" + bvAPP::HelperPackage::client().string() + " (given or not), and never a helper older than the\n"
           "installed one.\n";
}

// The library's own log lines (the commands it runs) go to standard error.
void logToStandardError()
{
    const log4cxx::LayoutPtr layout(new log4cxx::PatternLayout(LOG4CXX_STR("%p %c - %m%n")));
    const log4cxx::AppenderPtr console(new log4cxx::ConsoleAppender(layout, LOG4CXX_STR("System.err")));
    log4cxx::Logger::getRootLogger()->addAppender(console);
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getInfo());
}

}  // namespace

static int runProgram(int argc, char** argv)
{
    std::map<std::string, std::string> options{{"--root", "/"}, {"--group", bvAPP::kDefaultSocketGroup}};
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 >= argc ||
            (name != "--root" && name != "--group" && name != "--helper" && name != "--data" && name != "--client")) {
            std::cerr << usage();
            return 2;
        }
        options[name] = argv[i + 1];
    }
    if (options["--helper"].empty() || options["--data"].empty()) {
        std::cerr << usage();
        return 2;
    }
    if (::geteuid() != 0) {
        std::cerr << "brevanto-helper-install must run as root." << std::endl;
        return 1;
    }
    logToStandardError();

    try {
        const bvAPP::HelperLayout layout(options["--root"], options["--group"]);
        bvAPP::HelperInstallRequest request{options["--helper"], options["--data"], options["--client"]};
        std::string failure;
        // pkexec names the user it runs the tool for: such a user chooses no path.
        if (bvAPP::settleRequestFor(std::getenv("PKEXEC_UID"), layout, request, failure) &&
            bvAPP::installHelper(layout, request, std::cout, failure))
            return 0;
        std::cerr << "brevanto-helper-install: " << failure << std::endl;
    } catch (const std::invalid_argument& error) {
        std::cerr << "brevanto-helper-install: " << error.what() << std::endl;
    }
    return 1;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
