#pragma once

#include <string>
#include <vector>

namespace bvIPC {

// A short text message between a parent and its child: a name and string
// arguments, written as "name|arg|arg". Nothing is escaped, so an argument that
// holds "|" reads back as two.
class Message
{
public:
    typedef std::vector<std::string> Arguments;

    Message() = default;
    explicit Message(const std::string& name, const Arguments& arguments = Arguments());

    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const Arguments& arguments() const { return m_arguments; }
    void setArguments(const Arguments& arguments) { m_arguments = arguments; }
    void addArgument(const std::string& argument) { m_arguments.push_back(argument); }

    // No name and no arguments.
    bool isEmpty() const { return m_name.empty() && m_arguments.empty(); }

    bool operator==(const Message& other) const;
    bool operator!=(const Message& other) const { return !(*this == other); }

    // "com.brevanto.__exit__" without arguments: ends the reader that receives it.
    static const Message& exitMessage();

private:
    std::string m_name;
    Arguments m_arguments;
};

// The text form: the name, then "|" and each argument in order.
std::string serialize(const Message& message);
// Reads a text form back: split at every "|", the first part is the name, the
// others the arguments. Every text is a valid message, so this always succeeds.
bool deserialize(const std::string& text, Message& message);

}  // namespace bvIPC
