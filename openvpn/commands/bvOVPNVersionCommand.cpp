/*
 * Reads the reply to "version" line by line. The first line must carry the OpenVPN version text,
 * the second the management version number, and END then fulfils the promise with both. A missing
 * prefix or a bad number becomes an error whose message is stored in the promise as its exception.
 * Cancellation stores "Cancelled" instead.
 */
#include "openvpn/commands/bvOVPNVersionCommand.h"

#include <boost/exception_ptr.hpp>
#include <boost/make_shared.hpp>

#include "components/core/bvCORStartsWith.h"

namespace bvOVPN {
namespace Command {

namespace {

const std::string kOpenVPNVersion = "OpenVPN Version: ";
const std::string kManagementVersion = "Management Version: ";

using bvCOR::startsWith;

}  // namespace

Version::Version() : m_promise(boost::make_shared<boost::promise<Model::Version> >()) {}

std::string Version::onCommand() const
{
    return "version";
}

void Version::onError(const std::string& message)
{
    m_promise->set_exception(boost::copy_exception(Model::Exception(message)));
}

void Version::onComplete()
{
    if (!hasError()) m_promise->set_value(m_version);
}

void Version::onCancelled()
{
    m_promise->set_exception(boost::copy_exception(Model::Exception("Cancelled")));
}

// Once parsing calls setError the command is complete, so acceptLine drops the rest of the reply,
// END included.
void Version::append(const std::string& line)
{
    ++m_lineCount;
    if (m_lineCount == 1)
        parseOpenVPNVersion(line);
    else if (m_lineCount == 2)
        parseManagementVersion(line);
    // Later lines carry nothing we use.
}

void Version::parseOpenVPNVersion(const std::string& line)
{
    if (!startsWith(line, kOpenVPNVersion)) {
        setError("Could not find OpenVPN Version");
        return;
    }
    m_version.setOpenVPNVersion(line.substr(kOpenVPNVersion.size()));
}

void Version::parseManagementVersion(const std::string& line)
{
    if (!startsWith(line, kManagementVersion)) {
        setError("Could not find Management Version");
        return;
    }
    // Example: "Management Version: 5" gives the text "5" and the version 5. "Management Version:
    // 5x" fails, and the message quotes 5x.
    std::string text = line.substr(kManagementVersion.size());
    int version = 0;
    if (!Model::parseDecimal(text, version)) {
        setError("Error converting management version string '" + text + "'");
        return;
    }
    m_version.setManagementVersion(version);
}

}  // namespace Command
}  // namespace bvOVPN
