/*
 * Serves a recorded response from a file: its whole text is read into memory and handed to
 * StringResponder, which parses it as a complete HTTP response. Failures before that point become
 * ErrorResponse objects: 404 when the file is absent, and 500 with a system error number when its
 * size cannot be read or it cannot be opened or read.
 */
#include "components/api/responders/bvAPIFileResponder.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <boost/filesystem/operations.hpp>

#include "components/api/bvAPILogger.h"
#include "components/api/responders/bvAPIResponses.h"
#include "components/api/responders/bvAPIStringResponder.h"
#include "components/filesystem/bvFSQuotedPath.h"

namespace bvAPI {

namespace {

// Lets unique_ptr close the FILE on every return path, the early error returns included.
struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

bvNET::HttpResponsePtr FileResponder::perform(bvNET::HttpRequest& request)
{
    boost::system::error_code error;
    const boost::filesystem::file_status status = boost::filesystem::status(m_path, error);
    if (error || !boost::filesystem::exists(status)) {
        BV_LOG_ERROR(getLogger(), "Could not find file " << bvFS::quotedPath(m_path));
        return bvNET::HttpResponsePtr(new ErrorResponse(404, 0));
    }
    const boost::uintmax_t size = boost::filesystem::file_size(m_path, error);
    if (error) {
        BV_LOG_ERROR(getLogger(), "Error checking file size. " << error.message());
        return bvNET::HttpResponsePtr(new ErrorResponse(500, error.value()));
    }
    std::unique_ptr<FILE, FileCloser> file(std::fopen(m_path.c_str(), "rb"));
    if (!file) {
        BV_LOG_ERROR(getLogger(), "Error opening file.");
        return bvNET::HttpResponsePtr(new ErrorResponse(500, errno));
    }
    // The buffer is sized from file_size before reading. A short read, for example of a file
    // truncated between the two calls, answers 500.
    std::string text(size, '\0');
    if (std::fread(&text[0], 1, size, file.get()) != size) {
        BV_LOG_ERROR(getLogger(), "File did not read correctly.");
        return bvNET::HttpResponsePtr(new ErrorResponse(500, errno));
    }
    return StringResponder(text).perform(request);
}

}  // namespace bvAPI
