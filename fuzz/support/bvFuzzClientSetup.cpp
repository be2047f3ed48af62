#include "fuzz/support/bvFuzzClientSetup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include <boost/filesystem/operations.hpp>
#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include "components/core/bvAIAppInfo.h"
#include "components/core/thread/bvCORProgramEnd.h"

namespace bvFuzz {

namespace {

// Renders every message, so formatting faults show, and drops it.
class DiscardingAppender : public log4cxx::AppenderSkeleton
{
public:
    void close() override {}
    bool requiresLayout() const override { return false; }

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        event->getRenderedMessage();
    }
};

class ResponseWithStatus : public bvNET::HttpResponse
{
public:
    ResponseWithStatus(int httpStatus, const std::string& body)
    {
        setHttpStatus(httpStatus);
        setBody(body);
    }
};

void removeScratchFolder()
{
    boost::system::error_code ignored;
    boost::filesystem::remove_all(scratchFolder(), ignored);
}

}  // namespace

const boost::filesystem::path& scratchFolder()
{
    static const boost::filesystem::path folder = [] {
        const boost::filesystem::path made =
            boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("bv-fuzz-%%%%%%%%");
        boost::filesystem::create_directories(made);
        return made;
    }();
    // Exit handlers run in the reverse order of their registration, and the path's
    // own destructor is registered once its initialiser returns: registered after
    // it, the removal runs while the path still names the folder.
    static const bool removedAtExit = std::atexit(removeScratchFolder) == 0;
    (void)removedAtExit;
    return folder;
}

void writeFile(const boost::filesystem::path& file, const std::string& bytes)
{
    writeFileParts(file, {{0, bytes}}, bytes.size());
}

void writeFileParts(const boost::filesystem::path& file,
                    const std::vector<std::pair<std::uint64_t, std::string>>& parts, std::uint64_t size)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        std::abort();
    bool written = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    for (const auto& part : parts) {
        const ssize_t n = ::pwrite(fd, part.second.data(), part.second.size(), static_cast<off_t>(part.first));
        written = written && n == static_cast<ssize_t>(part.second.size());
    }
    if (::close(fd) != 0 || !written)
        std::abort();
}

void setUpClient()
{
    static const bool done = [] {
        auto root = log4cxx::Logger::getRootLogger();
        root->setLevel(log4cxx::Level::getTrace());
        root->addAppender(std::make_shared<DiscardingAppender>());

        bvAI::AppInfo info("bv0212", "Brevanto VPN", "3.9.665");
        info.overridePath(bvAI::kApplicationCachePath, scratchFolder() / "cache");
        bvAI::AppInfo::setDefault(info);
        // libFuzzer owns main() and ends the process with exit(): the worker
        // pool's tasks end in a handler registered after every static object, so
        // run before any of them is destroyed.
        ::on_exit([](int status, void*) { bvCOR::finishBeforeExit(status); }, nullptr);
        return true;
    }();
    (void)done;
}

bvNET::HttpResponsePtr CannedResponder::perform(bvNET::HttpRequest&)
{
    return bvNET::HttpResponsePtr(new ResponseWithStatus(m_httpStatus, m_body));
}

}  // namespace bvFuzz
