#pragma once

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/core/thread/bvCORAsyncTask.h"

namespace bvUP {

class Datafile;

namespace VPN {

namespace Signals {

enum UnarchiveStatusTypes {
    NothingToUnpack = 0,
    Unpacked = 1,
    PackageWriteFailed = 2,
    UnzipFailed = 3,
    ManifestUnreadable = 4,
    VerificationFailed = 5,
};

}  // namespace Signals

// How a package is unpacked and checked: the most bytes its entries may unpack
// to, and the update key its signature must verify against (empty: the key the
// client ships, "update-key.pem" among its resources).
struct UnpackSettings
{
    std::uint64_t maxUnpackedBytes = std::uint64_t(1) << 30;
    std::string publicKeyFile;
};

// Turns the complete ZIP package of the record file into an unpacked, checked
// update below <cache>/updater: writes "update-package.zip" once its bytes match
// the recorded digest again, unpacks its "update/" entries in-process into an
// emptied "update" folder (PackageExtractor), and checks the result against the
// package's signature and signed manifest (bvPKG::PackageVerifier). Whatever
// fails a check is removed again, so nothing unverified is left to run.
// Reports one status per finished run; an interrupted run reports nothing.
class UnarchiveTask : public bvCOR::AsyncTask
{
public:
    typedef boost::signals2::signal<void(Signals::UnarchiveStatusTypes)> StatusSignal;

    // The record file is not owned and must outlive the task.
    explicit UnarchiveTask(Datafile& datafile);
    ~UnarchiveTask() override;

    // Makes the task's record-file handle refer to the same file as `datafile`.
    void setDatafile(const Datafile& datafile);
    void setSettings(const UnpackSettings& settings);
    void connectStatusSignal(const StatusSignal::slot_type& slot);

    void run() override;
    const char* taskName() const override { return "UnarchiveTask"; }
    void onInterrupt() override;
    virtual void reportNothingToUnpack();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace VPN
}  // namespace bvUP
