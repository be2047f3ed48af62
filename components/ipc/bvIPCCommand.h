#pragma once

namespace bvIO {
class BaseWriteInterface;
struct ReadState;
}  // namespace bvIO

namespace bvIPC {

class Responder;

// A request or notification that crosses the local socket: a message type of
// the serialiser (reading constructor, read() and write() of its own fields,
// registered under its message name) that is performed where it arrives.
class Command
{
public:
    Command() = default;
    explicit Command(bvIO::ReadState&) {}
    virtual ~Command() = default;

    // Performs the command; services of the receiving program are found by
    // type in responder.interfaces(), answers go through responder.reply().
    void perform(Responder& responder) { doPerform(responder); }

    // A command without fields reads and writes nothing.
    void read(bvIO::ReadState&) {}
    void write(bvIO::BaseWriteInterface&) const {}

private:
    virtual void doPerform(Responder& responder) = 0;
};

}  // namespace bvIPC
