/*
 * Answers each request with a fresh StringResponse parsed from the same stored text; the request
 * is not used.
 */
#include "components/api/responders/bvAPIStringResponder.h"

#include "components/api/responders/bvAPIResponses.h"

namespace bvAPI {

bvNET::HttpResponsePtr StringResponder::perform(bvNET::HttpRequest&)
{
    return bvNET::HttpResponsePtr(new StringResponse(m_text));
}

}  // namespace bvAPI
