#pragma once

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/update_framework/bvUPDownloadStatus.h"

namespace bvUP {

// Logs what a package download reports: a progress line at every fifth percent
// reached, the outcome, and the end of the task. Each copy counts for itself.
class DownloadSignalHandler
{
public:
    void operator()(double percent, bool last);
    void operator()(Signals::DownloadStatusTypes status, int value);
    void operator()(bvCOR::AsyncTaskWeakPtr task);

private:
    unsigned m_lastLoggedPercent = 0;
};

}  // namespace bvUP
