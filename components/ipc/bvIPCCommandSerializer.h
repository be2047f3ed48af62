#pragma once

#include <ostream>
#include <string>

#include <boost/function.hpp>

namespace bvIPC {

class Command;

// Turns a command into a message body through the document-writing function it
// holds (the programs hand it their command save function).
class CommandSerializer
{
public:
    using Function = boost::function<bool(const Command&, std::ostream&)>;

    CommandSerializer() = default;
    explicit CommandSerializer(Function function) : m_function(std::move(function)) {}

    // The whole document, or "" when the function failed (a partial text is
    // dropped). Throws boost::bad_function_call when there is no function.
    std::string operator()(const Command& command) const;

private:
    Function m_function;
};

}  // namespace bvIPC
