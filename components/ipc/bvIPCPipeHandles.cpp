/*
 * Defines the shared-memory names and the PipeHandles operations: the constructor turns
 * descriptors of 0 or less into kInvalidHandle, close() releases both descriptors while keeping
 * their numbers, and clear() also resets both numbers to kInvalidHandle.
 */
#include "components/ipc/bvIPCPipeHandles.h"

#include <unistd.h>

#include <boost/interprocess/shared_memory_object.hpp>

namespace bvIPC {

const char* const kSharedMemoryKey = "bv_pipes_shared_memory";
const char* const kChildPipeHandles = "bv_child_pipe_handles";

// Descriptor 0 counts as invalid too, so standard input is never taken as a pipe end.
PipeHandles::PipeHandles(int readHandle, int writeHandle)
    : read(readHandle > 0 ? readHandle : kInvalidHandle), write(writeHandle > 0 ? writeHandle : kInvalidHandle)
{
}

void PipeHandles::close()
{
    if (write != kInvalidHandle)
        ::close(write);
    if (read != kInvalidHandle)
        ::close(read);
}

void PipeHandles::clear()
{
    close();
    read = kInvalidHandle;
    write = kInvalidHandle;
}

void removeSharedMemory(const char* name)
{
    boost::interprocess::shared_memory_object::remove(name);
}

}  // namespace bvIPC
