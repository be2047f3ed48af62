#pragma once

#include "components/core/thread/bvCORAsyncTask.h"
#include "components/net/bvNETNCSI.h"

namespace bvNET {

// One connectivity test of the built-in page on the task pool. Read
// ncsi().result() after the task finished; it stays NotTested when the task was
// interrupted.
class NCSITask : public bvCOR::AsyncTask
{
public:
    NCSITask();

    void run() override;
    NCSI& ncsi() { return m_ncsi; }

private:
    NCSI m_ncsi;
};

}  // namespace bvNET
