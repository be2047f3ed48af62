/*
 * Wraps one discovery Request as a pool task: the request learns its task at construction, and
 * run() calls it with the stored regions, which the serial-only constructor leaves null.
 */
#include "components/discovery/bvDISCRequestTask.h"

namespace bvDISC {

RequestTask::RequestTask(const bvCOR::Sha1& serial) : RequestTask(serial, bvGEO::RegionPtr(), bvGEO::RegionPtr()) {}

RequestTask::RequestTask(const bvCOR::Sha1& serial, bvGEO::RegionPtr source, bvGEO::RegionPtr requested)
    : m_request(serial), m_source(source), m_requested(requested)
{
    m_request.setTask(this);
}

void RequestTask::run()
{
    m_request(m_source, m_requested);
}

}  // namespace bvDISC
