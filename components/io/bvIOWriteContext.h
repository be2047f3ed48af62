#pragma once

#include <ostream>
#include <string>

#include "components/io/bvIOContext.h"

namespace bvIO {

// Writes one document: top-level messages with their reference ids, the levels
// inside them and their values. A concrete format supplies the text.
class WriteContext : public Context
{
public:
    explicit WriteContext(std::ostream& stream) : m_stream(&stream) {}

    std::ostream& stream() { return *m_stream; }
    const std::ostream& stream() const { return *m_stream; }

    void startFile() { doStartFile(); }
    void endFile() { doEndFile(); }

    // Opens a top-level message and, for a non-null object, writes its reference
    // id (an object written twice keeps its first id). A message may be started
    // while another is open; it is still a separate top-level message.
    void startMessage(const std::string& name, const void* object);
    void startMessage(const MessagePtr& message, const void* object);
    void endMessage();
    void startSubMessage();
    void endSubMessage();
    // Opens an extension at the current level, closing the one open before; an
    // extension is also closed by the end of its level.
    void startExtension();
    void endExtension();

    void writeBool(bool value) { doWriteBool(value); }
    void writeChar(char value) { doWriteChar(value); }
    void writeUChar(unsigned char value) { doWriteUChar(value); }
    void writeShort(short value) { doWriteShort(value); }
    void writeUShort(unsigned short value) { doWriteUShort(value); }
    void writeInt(int value) { doWriteInt(value); }
    void writeUInt(unsigned int value) { doWriteUInt(value); }
    void writeInt64(long long value) { doWriteInt64(value); }
    void writeUInt64(unsigned long long value) { doWriteUInt64(value); }
    void writeFloat(float value) { doWriteFloat(value); }
    void writeDouble(double value) { doWriteDouble(value); }
    // The whole string, NUL characters included, so that it reads back unchanged.
    void writeString(const std::string& value) { doWriteString(value); }
    // The characters up to the terminating NUL.
    void writeCString(const char* value) { doWriteCString(value); }

    void writeBoolArray(const bool* values, unsigned long count) { doWriteBoolArray(values, count); }
    void writeCharArray(const char* values, unsigned long count) { doWriteCharArray(values, count); }
    void writeUCharArray(const unsigned char* values, unsigned long count) { doWriteUCharArray(values, count); }
    void writeShortArray(const short* values, unsigned long count) { doWriteShortArray(values, count); }
    void writeUShortArray(const unsigned short* values, unsigned long count) { doWriteUShortArray(values, count); }
    void writeIntArray(const int* values, unsigned long count) { doWriteIntArray(values, count); }
    void writeUIntArray(const unsigned int* values, unsigned long count) { doWriteUIntArray(values, count); }
    void writeInt64Array(const long long* values, unsigned long count) { doWriteInt64Array(values, count); }
    void writeUInt64Array(const unsigned long long* values, unsigned long count) { doWriteUInt64Array(values, count); }
    void writeFloatArray(const float* values, unsigned long count) { doWriteFloatArray(values, count); }
    void writeDoubleArray(const double* values, unsigned long count) { doWriteDoubleArray(values, count); }

    // Writes an id; with define, the open message becomes the id's definition.
    void writeReference(int id, bool define);
    // Writes the object's id (a new one when it has none, 0 for null); returns it.
    int writeReference(const void* object, bool define);
    int writeReference(const void* object) { return writeReference(object, false); }

protected:
    virtual void doWriteBool(bool) = 0;
    virtual void doWriteChar(char) = 0;
    virtual void doWriteUChar(unsigned char) = 0;
    virtual void doWriteShort(short) = 0;
    virtual void doWriteUShort(unsigned short) = 0;
    virtual void doWriteInt(int) = 0;
    virtual void doWriteUInt(unsigned int) = 0;
    virtual void doWriteInt64(long long) = 0;
    virtual void doWriteUInt64(unsigned long long) = 0;
    virtual void doWriteFloat(float) = 0;
    virtual void doWriteDouble(double) = 0;
    virtual void doWriteString(const std::string&) = 0;
    virtual void doWriteCString(const char*) = 0;

    virtual void doWriteBoolArray(const bool*, unsigned long) = 0;
    virtual void doWriteCharArray(const char*, unsigned long) = 0;
    virtual void doWriteUCharArray(const unsigned char*, unsigned long) = 0;
    virtual void doWriteShortArray(const short*, unsigned long) = 0;
    virtual void doWriteUShortArray(const unsigned short*, unsigned long) = 0;
    virtual void doWriteIntArray(const int*, unsigned long) = 0;
    virtual void doWriteUIntArray(const unsigned int*, unsigned long) = 0;
    virtual void doWriteInt64Array(const long long*, unsigned long) = 0;
    virtual void doWriteUInt64Array(const unsigned long long*, unsigned long) = 0;
    virtual void doWriteFloatArray(const float*, unsigned long) = 0;
    virtual void doWriteDoubleArray(const double*, unsigned long) = 0;

    virtual void doStartFile() = 0;
    virtual void doEndFile() = 0;

private:
    std::ostream* m_stream;
};

}  // namespace bvIO
