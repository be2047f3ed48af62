// Holds a lock file for a test until its standard input closes: prints "locked"
// or "failed: " and the error text, then waits. With "--client" instead of a
// path it takes the client's own lock file as the client's start-up finds it in
// this process's environment, and prints "locked " and its path.
#include <iostream>
#include <string>

#include "components/core/thread/bvCORProgramEnd.h"
#include "components/filesystem/bvFSLockFile.h"
#include "ui/app/bvUIClientInfo.h"
#include "ui/app/bvUIClientStart.h"

static int runProgram(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <lock file>|--client\n";
        return 2;
    }
    const bool client = std::string(argv[1]) == "--client";
    const std::string path =
        client ? bvUI::lockFilePath(bvUI::clientAppInfo().pathForKey(bvUI::kClientLockPath)).string() : argv[1];
    bvFS::LockFile lock(path);
    if (lock.failed())
        std::cout << "failed: " << lock.errorString() << std::endl;
    else
        std::cout << "locked" << (client ? " " + path : std::string()) << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
