#pragma once

#include <exception>
#include <string>

// Small values through which the OpenVPN control code speaks about OpenVPN.
namespace bvOVPN {
namespace Model {

// OpenVPN's connection state, as reported by its ">STATE:" messages.
class State
{
public:
    enum Value {
        Connecting = 0,
        TCPConnect = 1,
        Wait = 2,
        Auth = 3,
        GetConfig = 4,
        AssignIP = 5,
        AddRoutes = 6,
        Connected = 7,
        ReconnectingRestart = 8,
        ReconnectingInitInstance = 9,
        Exiting = 10,
        Unknown = 11
    };

    // OpenVPN's state name (case-sensitive); the reason matters only for RECONNECTING.
    static Value fromString(const std::string& name, const std::string& reason);
    // The display name; "<unknown>" for Unknown and any value out of range.
    static std::string toString(Value value);
};

// The signals the management command "signal" can send.
class Signal
{
public:
    enum Value { SigHup = 0, SigTerm = 1, SigUsr1 = 2, SigUsr2 = 3 };
};

namespace Log {

// One bit per flag letter of an OpenVPN log message.
enum Level { Fatal = 1, Error = 2, Info = 4, Warning = 8, Debug = 16 };

// One OpenVPN log message: its time stamp, flags and text.
class Line
{
public:
    Line();
    Line(const long& time, int levelMask, const std::string& message);
    Line(const Line& other);
    Line& operator=(Line other);

    // Parses the text after ">LOG:" ("time,flags,message"); ok tells whether it parsed,
    // and a text that does not parse gives the default line.
    static Line fromString(const std::string& text, bool& ok);

    const long& time() const { return m_time; }
    int levelMask() const { return m_levelMask; }
    const std::string& message() const { return m_message; }
    bool hasLevel(const Level& level) const { return (m_levelMask & level) != 0; }

    friend void swap(Line& a, Line& b);

private:
    long m_time;
    int m_levelMask;
    std::string m_message;
};

void swap(Line& a, Line& b);

}  // namespace Log

// OpenVPN's answer to "version".
class Version
{
public:
    Version();

    const std::string& openVPNVersion() const { return m_openVPNVersion; }
    // 0 until a "Management Version:" line was read.
    int managementVersion() const { return m_managementVersion; }
    void setOpenVPNVersion(const std::string& version) { m_openVPNVersion = version; }
    void setManagementVersion(int version) { m_managementVersion = version; }

private:
    std::string m_openVPNVersion;
    int m_managementVersion;
};

// What a management command's promise holds when it failed or was cancelled.
class Exception : public std::exception
{
public:
    explicit Exception(const std::string& message);
    Exception(const Exception& other);
    Exception& operator=(Exception other);
    ~Exception() noexcept override;

    const char* what() const noexcept override;

    friend void swap(Exception& a, Exception& b);

private:
    std::string m_message;
};

void swap(Exception& a, Exception& b);

// Parses a whole decimal integer: an optional "+" or "-", then at least one digit and
// nothing else, within the range of T. True on success.
bool parseDecimal(const std::string& text, long& value);
bool parseDecimal(const std::string& text, int& value);

}  // namespace Model
}  // namespace bvOVPN
