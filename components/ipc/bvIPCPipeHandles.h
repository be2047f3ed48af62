#pragma once

namespace bvIPC {

// The name of the shared-memory object in which a parent publishes the pipe ends
// of its child, and the name of the PipeHandles record inside it.
extern const char* const kSharedMemoryKey;
extern const char* const kChildPipeHandles;

// A pair of pipe descriptors: one to read messages from, one to write them to.
// Plain data, so that it can live in a shared-memory segment.
struct PipeHandles
{
    static constexpr int kInvalidHandle = -1;

    PipeHandles() = default;
    // A value of 0 or less is stored as kInvalidHandle.
    PipeHandles(int readHandle, int writeHandle);

    bool isValid() const { return read != kInvalidHandle && write != kInvalidHandle; }
    // Closes both descriptors (the write one first) and keeps the numbers.
    void close();
    // Closes both descriptors and forgets them.
    void clear();

    int read = kInvalidHandle;
    int write = kInvalidHandle;
};

// Removes the shared-memory object of that name, if there is one.
void removeSharedMemory(const char* name);

}  // namespace bvIPC
