#pragma once

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/update_framework/bvUPDownloadStatus.h"

namespace bvUP {

class Config;
class Datafile;

// The product-neutral core of the updater. checkForUpdate() asks the update
// service, compares the installed, the stored and the offered version, and
// keeps the offer in the record file; startDownload() fetches the package of
// the known offer on the worker pool and relays the download's signals. The
// record file is the state that updater objects of one process share.
class BaseUpdater
{
public:
    typedef boost::signals2::signal<void(double percent, bool last)> ProgressSignal;
    typedef boost::signals2::signal<void(double bytes)> TotalSizeSignal;
    typedef boost::signals2::signal<void(Signals::DownloadStatusTypes, int)> StatusSignal;
    typedef boost::signals2::signal<void()> FinishedSignal;

    BaseUpdater();
    // Cancels a running download first.
    virtual ~BaseUpdater();
    BaseUpdater(const BaseUpdater&) = delete;
    BaseUpdater& operator=(const BaseUpdater&) = delete;

    // Hooks of a product updater; both do nothing here and answer true.
    virtual bool applyUpdateImpl();
    virtual bool cleanUp();

    // Blocks for the network exchange. True when an update is available, ready
    // or still to be downloaded (needsDownload() tells which).
    bool checkForUpdate(const std::string& currentVersion);
    bool checkForUpdate(const std::string& currentVersion, const std::string& deviceId);
    bool checkForUpdate(const std::string& currentVersion, const std::string& deviceId, const std::string& channel);
    bool needsDownload() const;

    // The known offer, after reloading a valid stored one.
    const Config& config() const;
    Config& config();
    bool isUpdateDownloaded() const;
    bool isMandatory() const;
    bool isForced() const;

    bool saveConfig();
    void resetConfig();
    bool resetAndSaveConfig();

    // One download at a time: a call while one runs does nothing.
    void startDownload();
    // Aborts a running download and waits for its task; it reports nothing.
    void cancelDownload();

    // Makes the updater's record-file handle (shared with every other user of
    // that handle) refer to the same file as `datafile`.
    void setDatafile(const Datafile& datafile);
    Datafile& datafile();
    void setProxyPort(std::uint16_t port);

    // Emitted on the download's worker thread.
    ProgressSignal& sigDownloadProgress();
    TotalSizeSignal& sigDownloadTotalSize();
    StatusSignal& sigDownloadStatus();
    // After the download task ended normally and was released.
    FinishedSignal& sigDownloadFinished();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvUP
