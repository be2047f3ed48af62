#pragma once

#include <cstdint>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/update_framework/bvUPDownloadStatus.h"

namespace bvUP {

class Config;
class Datafile;

// Fetches the package the configuration names in one GET (http or https only,
// redirects included), checks its SHA-1 digest and stores it as the package
// record of the record file, with the byte counts in the configuration record.
// Reports one outcome on the status signal; runs once. Interrupting the task
// aborts the transfer, and an interrupted task reports nothing.
class DownloadTask : public bvCOR::AsyncTask
{
public:
    typedef boost::signals2::signal<void(double percent, bool last)> ProgressSignal;
    typedef boost::signals2::signal<void(double bytes)> TotalSizeSignal;
    typedef boost::signals2::signal<void(Signals::DownloadStatusTypes, int)> StatusSignal;

    // The largest package the record file can hold: 4 GiB - 1.
    static const std::uint64_t kMaxPackageSize;

    // The record file is not owned and must outlive the task.
    explicit DownloadTask(Datafile* datafile);
    ~DownloadTask() override;

    // Receivers run on the worker thread, after the task's own log receiver.
    void connectProgressSignal(const ProgressSignal::slot_type& slot);
    void connectTotalSizeSignal(const TotalSizeSignal::slot_type& slot);
    void connectStatusSignal(const StatusSignal::slot_type& slot);

    void setConfig(const Config& config);
    // Makes the task's record-file handle refer to the same file as `datafile`.
    void setDatafile(const Datafile& datafile);
    // Read once when the task starts; may be set from another thread.
    void setProxyPort(std::uint16_t port);

    void run() override;
    const char* taskName() const override { return "DownloadTask"; }
    void onInterrupt() override;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUP
