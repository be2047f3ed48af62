#pragma once

#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace bvIO {

// One registered message type of a document: its name, the function that reads
// one object of it, and the reference id of the object last read under it.
class Message
{
public:
    typedef boost::function<void()> Reader;

    Message(const std::string& name, Reader reader);
    Message(const char* name, Reader reader);

    const std::string& name() const { return m_name; }
    int id() const { return m_id; }
    void setID(int id) { m_id = id; }

    // A use count kept for callers that want to know whether a registered type
    // was ever asked for; reading and writing leave it alone.
    void use() { ++m_useCount; }
    bool isUsed() const { return m_useCount != 0; }

    // Reads one object from the current position; throws boost::bad_function_call
    // for a message without a reader.
    void read();

private:
    std::string m_name;
    int m_id;
    unsigned int m_useCount = 0;
    Reader m_reader;
};

typedef boost::shared_ptr<Message> MessagePtr;

}  // namespace bvIO
