#pragma once

#include <string>

namespace bvOVPN {
namespace Command {

// A command written to OpenVPN's management interface. It makes its own line, reads
// the reply lines OpenVPN sends while it is the active command, and decides when it is
// complete. The management interface owns the queue; a command knows nothing of the
// connection.
class BaseCommand
{
public:
    virtual ~BaseCommand();

    // The line to write, without its line end.
    std::string command() const;
    // The line as it may appear in the log (secrets masked).
    std::string loggedCommand() const;
    void acceptLine(const std::string& line);

    bool isComplete() const { return m_complete; }
    bool hasError() const { return m_error; }

    void setComplete();
    // Logs the failure, then completes with an error.
    void setError(const std::string& message);
    // Completes with an error; nothing is logged.
    void cancel();

protected:
    virtual void onAcceptLine(const std::string& line) = 0;
    virtual std::string onCommand() const = 0;
    virtual std::string onLoggedCommand() const;
    // True for a command that carries a credential: OpenVPN's error reply to it is
    // not logged either, in case it echoes what was sent.
    virtual bool carriesSecret() const;
    virtual void onError(const std::string& message);
    virtual void onComplete();
    virtual void onCancelled();

private:
    bool m_complete = false;
    bool m_error = false;
};

// Answered by one line, "SUCCESS: ..." or "ERROR: ..."; other lines are ignored.
class SingleLineCommand : public BaseCommand
{
public:
    void setSuccess(const std::string& text);

protected:
    void onAcceptLine(const std::string& line) override;
    virtual void onSuccess(const std::string& text);
};

// Answered by lines up to "END", or by one "ERROR: ..." line.
class MultiLineCommand : public BaseCommand
{
protected:
    void onAcceptLine(const std::string& line) override;
    virtual void append(const std::string& line) = 0;
};

}  // namespace Command
}  // namespace bvOVPN
