#pragma once

#include <functional>
#include <string>

#include <boost/shared_ptr.hpp>

#include "components/core/thread/bvCORAsyncTask.h"

namespace bvUP {

class Datafile;

namespace VPN {

// One update check off the caller's thread, on an updater of its own that
// shares only the record file. A check that finds a package still to be
// downloaded removes the unpack folder of an earlier update first.
class CheckForUpdateTask : public bvCOR::AsyncTask
{
public:
    // The record file is not owned and must outlive the task.
    explicit CheckForUpdateTask(Datafile& datafile);
    ~CheckForUpdateTask() override;

    // Makes the task's record-file handle refer to the same file as `datafile`.
    void setDatafile(const Datafile& datafile);
    void setParameters(const std::string& currentVersion, const std::string& deviceId, const std::string& channel);
    // Asked before the unpack folder is removed; without it, it always is.
    void setCleanUpGate(const std::function<bool()>& mayCleanUp);

    // All false until a check found an update.
    bool needsDownload() const;
    bool isUpdateDownloaded() const;
    bool isMandatory() const;

    void run() override;
    const char* taskName() const override { return "CheckForUpdateTask"; }

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace VPN
}  // namespace bvUP
