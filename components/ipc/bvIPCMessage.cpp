/*
 * Implements the message value and its text form: serialize joins the name and each argument with
 * "|", and deserialize splits a text at every "|" back into a name and arguments.
 */
#include "components/ipc/bvIPCMessage.h"

namespace bvIPC {

namespace {
const char kSeparator = '|';
}

Message::Message(const std::string& name, const Arguments& arguments) : m_name(name), m_arguments(arguments) {}

bool Message::operator==(const Message& other) const
{
    return m_name == other.m_name && m_arguments == other.m_arguments;
}

const Message& Message::exitMessage()
{
    // Built once, on the first call, and lives to program end, so the returned reference stays
    // valid.
    static const Message exit("com.brevanto.__exit__");
    return exit;
}

std::string serialize(const Message& message)
{
    std::string text = message.name();
    for (const std::string& argument : message.arguments()) {
        text += kSeparator;
        text += argument;
    }
    return text;
}

bool deserialize(const std::string& text, Message& message)
{
    Message::Arguments parts;
    std::string::size_type start = 0;
    // Splits at every separator, keeping empty parts: "a||b" gives "a", "", "b", and a trailing
    // "|" adds one empty part.
    for (;;) {
        const std::string::size_type separator = text.find(kSeparator, start);
        if (separator == std::string::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, separator - start));
        start = separator + 1;
    }
    // The loop pushes at least one part, even for an empty text, so front() always has an element.
    message.setName(parts.front());
    message.setArguments(Message::Arguments(parts.begin() + 1, parts.end()));
    return true;
}

}  // namespace bvIPC
