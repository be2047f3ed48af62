// Ends as a client that an update replaced: holds the lock file it is given,
// as the client holds its own, on a descriptor that would survive an exec, and
// keeps a second copy of it at descriptor 50; then starts the program it is
// given in its place. Exits with 127 only when that program could not start.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <iostream>

#include "components/core/thread/bvCORProgramEnd.h"
#include "ui/app/bvUIClientStart.h"

static int runProgram(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <lock file> <program>\n";
        return 2;
    }
    const int lock = ::open(argv[1], O_RDONLY | O_CREAT, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0 || ::dup2(lock, 50) != 50) {
        std::cerr << "the lock could not be taken\n";
        return 3;
    }
    bvUI::startInPlace(argv[2]);
    return 127;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
