// glibc gives every thread that allocates while another does an arena of its own,
// up to eight per core: the worker pool's threads (started before main) held some
// forty arenas and megabytes of idle heap. The client allocates little off the GUI
// thread, so two arenas serve it. This runs before any other static initialiser of
// the program (priority 101), so before the pool's threads exist.
#include <malloc.h>

namespace {

const int kMallocArenas = 2;

__attribute__((constructor(101))) void limitMallocArenas()
{
    ::mallopt(M_ARENA_MAX, kMallocArenas);
}

}  // namespace
