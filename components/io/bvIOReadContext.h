#pragma once

#include <istream>
#include <memory>
#include <string>

#include "components/io/bvIOContext.h"

namespace bvIO {

// Reads one document: the loop over its top-level messages, the levels of each
// message (sub-messages and extensions), its values and its reference ids. A
// concrete format supplies the values and the message buffers.
//
// Every failure sets the status Error and the document fails as a whole. Value
// reads never look at the status: after a failure the following reads still take
// the next values, and each read that fails returns 0, false or "".
class ReadContext : public Context
{
public:
    explicit ReadContext(std::istream& stream) : m_stream(&stream) {}

    std::istream& stream() { return *m_stream; }
    const std::istream& stream() const { return *m_stream; }

    // Reads every top-level message of the document, in order, until the input
    // ends (success) or something fails (status Error).
    void readFile();
    void readMessage();
    void setToOKOnEnd();

    void startSubMessage();
    void endSubMessage();
    // Opens the next extension of the current level; isValidExtension() then says
    // whether the input holds it.
    void nextExtension();
    bool isValidExtension() const { return doIsValidExtension(); }

    // Records the object just read under the current reference id.
    void defineMessageReference(const ObjectPtr& object) { defineMessageReference(object, m_referenceID); }
    void defineMessageReference(const ObjectPtr& object, int id);

    bool readBool() { return doReadBool(); }
    char readChar() { return doReadChar(); }
    unsigned char readUChar() { return doReadUChar(); }
    short readShort() { return doReadShort(); }
    unsigned short readUShort() { return doReadUShort(); }
    int readInt() { return doReadInt(); }
    unsigned int readUInt() { return doReadUInt(); }
    long long readInt64() { return doReadInt64(); }
    unsigned long long readUInt64() { return doReadUInt64(); }
    float readFloat() { return doReadFloat(); }
    double readDouble() { return doReadDouble(); }
    std::string readString() { return doReadString(); }
    std::unique_ptr<char[]> readCString() { return doReadCString(); }

    // A run of values whose count the caller knows; reading stops at the first
    // value that fails, leaving the rest of the array as it was.
    void readBoolArray(bool* values, unsigned long count) { doReadBoolArray(values, count); }
    void readCharArray(char* values, unsigned long count) { doReadCharArray(values, count); }
    void readUCharArray(unsigned char* values, unsigned long count) { doReadUCharArray(values, count); }
    void readShortArray(short* values, unsigned long count) { doReadShortArray(values, count); }
    void readUShortArray(unsigned short* values, unsigned long count) { doReadUShortArray(values, count); }
    void readIntArray(int* values, unsigned long count) { doReadIntArray(values, count); }
    void readUIntArray(unsigned int* values, unsigned long count) { doReadUIntArray(values, count); }
    void readInt64Array(long long* values, unsigned long count) { doReadInt64Array(values, count); }
    void readUInt64Array(unsigned long long* values, unsigned long count) { doReadUInt64Array(values, count); }
    void readFloatArray(float* values, unsigned long count) { doReadFloatArray(values, count); }
    void readDoubleArray(double* values, unsigned long count) { doReadDoubleArray(values, count); }

    // The number of elements of a collection that follows at this level. A count
    // larger than the number of entries left at the level cannot be met by the
    // document: the read fails and 0 is returned, so callers never allocate or
    // loop for elements that are not there.
    unsigned int readCount();

    // The object that an earlier top-level message of this document defined under
    // the id read here; an empty pointer for the null id 0. An id that no message
    // defined fails the read.
    ObjectPtr readReferenceUsage();

protected:
    virtual bool doReadBool() = 0;
    virtual char doReadChar() = 0;
    virtual unsigned char doReadUChar() = 0;
    virtual short doReadShort() = 0;
    virtual unsigned short doReadUShort() = 0;
    virtual int doReadInt() = 0;
    virtual unsigned int doReadUInt() = 0;
    virtual long long doReadInt64() = 0;
    virtual unsigned long long doReadUInt64() = 0;
    virtual float doReadFloat() = 0;
    virtual double doReadDouble() = 0;
    virtual std::string doReadString() = 0;
    virtual std::unique_ptr<char[]> doReadCString() = 0;

    virtual void doReadBoolArray(bool*, unsigned long) = 0;
    virtual void doReadCharArray(char*, unsigned long) = 0;
    virtual void doReadUCharArray(unsigned char*, unsigned long) = 0;
    virtual void doReadShortArray(short*, unsigned long) = 0;
    virtual void doReadUShortArray(unsigned short*, unsigned long) = 0;
    virtual void doReadIntArray(int*, unsigned long) = 0;
    virtual void doReadUIntArray(unsigned int*, unsigned long) = 0;
    virtual void doReadInt64Array(long long*, unsigned long) = 0;
    virtual void doReadUInt64Array(unsigned long long*, unsigned long) = 0;
    virtual void doReadFloatArray(float*, unsigned long) = 0;
    virtual void doReadDoubleArray(double*, unsigned long) = 0;

    virtual bool doIsValidExtension() const = 0;
    // How many entries of the current level are still unread.
    virtual unsigned long doRemainingEntries() const = 0;

    // Takes in the whole input and positions before the first message; an input
    // without messages sets End.
    virtual void initialize() = 0;
    virtual void finalize() = 0;

private:
    std::istream* m_stream;
    int m_referenceID = -1;  // InvalidReference until the first message
};

}  // namespace bvIO
