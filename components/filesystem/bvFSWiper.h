#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/filesystem/bvFSOperations.h"

namespace bvFS {

// Destroys what a folder holds, then overwrites the free space of its file
// system: every entry below the folder is removed, then reserve files filled with
// a non-zero byte take the free space and are removed again. The walk stays on
// the folder's file system and never follows links. Progress is reported through
// sigProgress() on the worker that runs the task; nothing throws.
//
// One overwrite does not erase data on SSDs or copy-on-write file systems, which
// write the new bytes elsewhere.
class Wiper : public bvCOR::AsyncTask
{
public:
    enum ActionTypes : int {
        kFolderMissing = -5,          // the folder does not exist
        kRemovalFailed = -4,          // the entries could not be prepared or removed
        kReserveCreationFailed = -3,  // the reserve files could not be created
        kReserveRemovalFailed = -2,   // a reserve file could not be removed
        kEndedAfterFailure = -1,      // the wipe ended after a failed phase
        kSucceeded = 0,               // both phases succeeded
        kRemovalStarted = 1,
        kEntriesPrepared = 2,   // with the number of entries below the folder
        kRemovingEntry = 3,     // one entry is about to be removed
        kCreatingReserve = 4,
        kRemovingReserve = 5,   // the reserve files exist and are being removed
    };
    using ProgressSignal = boost::signals2::signal<void(ActionTypes, unsigned long)>;

    // The largest reserve file; more free space takes several files.
    static constexpr std::uint32_t kMaxReserveFileSize = 4294967295u;

    // A reserve size of 0 takes the whole free space of the folder's file system,
    // as statvfs reports it now.
    Wiper(const Path& folder, std::uint32_t reserveSize);

    ProgressSignal& sigProgress() { return m_sigProgress; }

    // Whether the free space is wiped after the removal failed (true at first).
    bool continueAfterError() const { return m_continueAfterError; }
    void setContinueAfterError(bool value) { m_continueAfterError = value; }

    // Caps the size of each reserve file (kMaxReserveFileSize at first).
    void setMaxReserveFileSize(std::uint32_t bytes) { m_maxReserveFileSize = bytes == 0 ? 1 : bytes; }

    void run() override;
    const char* taskName() const override { return "Wiper"; }

private:
    bool removeEntries();
    bool wipeFreeSpace();
    void report(ActionTypes action, unsigned long number = 0) { m_sigProgress(action, number); }

    std::string m_folder;
    std::uint64_t m_reserveSize;
    bool m_continueAfterError = true;
    std::uint32_t m_maxReserveFileSize = kMaxReserveFileSize;
    ProgressSignal m_sigProgress;
};

}  // namespace bvFS
