/*
 * Runs the lifecycle shared by every management command. The public entry points forward to the
 * subclass hooks and keep the completion and error flags, so once a command is complete,
 * acceptLine drops all later lines. SingleLineCommand and MultiLineCommand turn reply lines into
 * success, error or appended data.
 */
#include "openvpn/commands/bvOVPNBaseCommand.h"

#include "openvpn/bvOVPNLogText.h"
#include "openvpn/bvOVPNLogging.h"

namespace bvOVPN {
namespace Command {

namespace {

const std::string kSuccess = "SUCCESS: ";
const std::string kError = "ERROR: ";
const std::string kEnd = "END";

// A line shorter than the prefix never matches, because compare then sees only the line's own
// characters.
bool startsWith(const std::string& line, const std::string& prefix)
{
    return line.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

BaseCommand::~BaseCommand() = default;

std::string BaseCommand::command() const
{
    return onCommand();
}

std::string BaseCommand::loggedCommand() const
{
    return onLoggedCommand();
}

void BaseCommand::acceptLine(const std::string& line)
{
    // A command completes once; its promise cannot be fulfilled a second time.
    if (m_complete) return;
    onAcceptLine(line);
}

void BaseCommand::setComplete()
{
    m_complete = true;
    onComplete();
}

// The reply text is shown as [...] when carriesSecret is true. The hooks then run in order:
// onError first, then onComplete, with hasError already true.
void BaseCommand::setError(const std::string& message)
{
    BV_LOG_WARN(getLogger(), "'" << loggedCommand() << "' had error '"
                                 << (carriesSecret() ? std::string("[...]") : escapeForLog(message)) << "'");
    onError(message);
    // Error is set before onComplete so that a completion handler can tell failure apart.
    m_complete = true;
    m_error = true;
    onComplete();
}

// Unlike setError, this leaves an already complete command alone. Only onCancelled runs before
// onComplete, so a subclass can give a cancelled promise its own outcome.
void BaseCommand::cancel()
{
    if (m_complete) return;
    onCancelled();
    m_complete = true;
    m_error = true;
    onComplete();
}

std::string BaseCommand::onLoggedCommand() const
{
    return onCommand();
}

bool BaseCommand::carriesSecret() const
{
    return false;
}

void BaseCommand::onError(const std::string&) {}

void BaseCommand::onComplete() {}

void BaseCommand::onCancelled() {}

void SingleLineCommand::setSuccess(const std::string& text)
{
    onSuccess(text);
    setComplete();
}

void SingleLineCommand::onAcceptLine(const std::string& line)
{
    // Example: "SUCCESS: pid=42" passes "pid=42" to onSuccess, and "ERROR: unknown command" passes
    // "unknown command" to setError.
    if (startsWith(line, kSuccess))
        setSuccess(line.substr(kSuccess.size()));
    else if (startsWith(line, kError))
        setError(line.substr(kError.size()));
    // Anything else is not our reply: stay active and wait.
}

void SingleLineCommand::onSuccess(const std::string&) {}

void MultiLineCommand::onAcceptLine(const std::string& line)
{
    // Only an exact END line completes the command. Every other line, a "SUCCESS: " line included,
    // goes to append as data.
    if (line == kEnd)
        setComplete();
    else if (startsWith(line, kError))
        setError(line.substr(kError.size()));
    else
        append(line);
}

}  // namespace Command
}  // namespace bvOVPN
