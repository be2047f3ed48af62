/*
 * Runs one blocking connectivity test of the built-in test page as a pool task.
 */
#include "components/net/bvNETNCSITask.h"

namespace bvNET {

NCSITask::NCSITask()
{
    m_ncsi.addDefaultResource();
}

void NCSITask::run()
{
    // The outcome is kept in m_ncsi for ncsi().result(); an interruption leaves it NotTested.
    m_ncsi.test();
}

}  // namespace bvNET
