// Holds a lock file for a test until its standard input closes: prints "locked"
// or "failed: " and the error text, then waits.
#include <iostream>
#include <string>

#include "components/filesystem/bvFSLockFile.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <lock file>\n";
        return 2;
    }
    bvFS::LockFile lock(argv[1]);
    if (lock.failed())
        std::cout << "failed: " << lock.errorString() << std::endl;
    else
        std::cout << "locked" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
