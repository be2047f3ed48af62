// Feeds arbitrary text to the document reader with every registered message
// type. A document that reads must also survive a round trip: written again and
// read again it gives the same text, so that what the reader accepts the writer
// can always reproduce.
//
// Exceptions are left to reach the fuzzer (bvIO::read would turn them into a
// failed read), so that a throw on malformed input shows up as a finding.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "components/io/bvIOPropertyTreeContext.h"
#include "components/io/bvIOReferenceMap.h"
#include "tests/components/io/bvIOTestDocuments.h"

namespace {

// Every kind of value, arrays, a nested direct object and an extension.
struct AllValues
{
    AllValues() = default;
    explicit AllValues(bvIO::ReadState&) {}

    void read(bvIO::ReadState& rs)
    {
        bvIO::ReadContext& c = rs.context;
        flag = c.readBool();
        character = c.readChar();
        byte = c.readUChar();
        small = c.readShort();
        smallUnsigned = c.readUShort();
        number = c.readInt();
        numberUnsigned = c.readUInt();
        big = c.readInt64();
        bigUnsigned = c.readUInt64();
        single = c.readFloat();
        twice = c.readDouble();
        text = c.readString();
        cText = c.readCString().get();
        c.readIntArray(numbers, 3);
        c.readDoubleArray(doubles, 2);
        address = *rs.registry.readDirectObject<bvNET::IPAddress>(rs);
        c.nextExtension();
        if (c.isValidExtension()) {
            extended = true;
            endpoint = *rs.registry.readDirectObject<bvNET::Endpoint>(rs);
        }
    }

    void write(bvIO::BaseWriteInterface& wi) const
    {
        bvIO::WriteContext& c = wi.context;
        c.writeBool(flag);
        c.writeChar(character);
        c.writeUChar(byte);
        c.writeShort(small);
        c.writeUShort(smallUnsigned);
        c.writeInt(number);
        c.writeUInt(numberUnsigned);
        c.writeInt64(big);
        c.writeUInt64(bigUnsigned);
        c.writeFloat(single);
        c.writeDouble(twice);
        c.writeString(text);
        c.writeCString(cText.c_str());
        c.writeIntArray(numbers, 3);
        c.writeDoubleArray(doubles, 2);
        c.startSubMessage();
        address.write(wi);
        c.endSubMessage();
        if (extended) {
            c.startExtension();
            c.startSubMessage();
            endpoint.write(wi);
            c.endSubMessage();
        }
    }

    bool flag = false;
    char character = 0;
    unsigned char byte = 0;
    short small = 0;
    unsigned short smallUnsigned = 0;
    int number = 0;
    unsigned int numberUnsigned = 0;
    long long big = 0;
    unsigned long long bigUnsigned = 0;
    float single = 0;
    double twice = 0;
    std::string text, cText;
    int numbers[3] = {};
    double doubles[2] = {};
    bvNET::IPAddress address{bvNET::IPv4Address::Zero};
    bool extended = false;
    bvNET::Endpoint endpoint;
};

const char* const kAllValuesName = "com.brevanto.fuzz.AllValues";

// Every message type that the system's documents register belongs here.
void registerEverything(bvIO::MessageRegistry& registry)
{
    bvTestIO::registerShapedMessages(registry);
    registry.add<AllValues>(kAllValuesName);
}

// bvIO::read without its guard against exceptions.
bool readUnguarded(const std::string& text, bvIO::Reader& reader)
{
    std::istringstream in(text);
    bvCOR::TypedTypeContainer<bvIO::BaseReadInterface> interfaces;
    const auto context = bvIO::allocPropertyTreeReadContext(in);
    bvIO::MessageRegistry registry;
    context->setMessageRegistry(&registry);
    bvIO::ReadState state(*context, registry, interfaces);
    registry.setReadState(&state);
    bvIO::ReferenceMap references;
    context->setReferenceMap(&references);
    reader.registerMessages(registry);
    reader.createInterfaces(state);
    context->readFile();
    return context->isOK();
}

template <typename T>
bool writeIf(const bvIO::ObjectPtr& object, bvIO::BaseWriteInterface& wi)
{
    const boost::shared_ptr<T> typed = object.as<T>();
    if (typed) wi.registry.writeMessage(typed.get(), wi);
    return static_cast<bool>(typed);
}

std::string rewrite(const bvTestIO::CollectingReader& reader)
{
    return bvTestIO::writeDocument(registerEverything, [&](bvIO::BaseWriteInterface& wi) {
        for (const auto& read : reader.objects) {
            if (!writeIf<bvTestIO::StartedShaped>(read.second, wi) && !writeIf<bvTestIO::StartShaped>(read.second, wi) &&
                !writeIf<AllValues>(read.second, wi))
                std::abort();  // a type registered above but not written here
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    bvTestIO::CollectingReader reader(registerEverything);
    if (!readUnguarded(text, reader)) return 0;

    const std::string written = rewrite(reader);
    bvTestIO::CollectingReader again(registerEverything);
    if (!readUnguarded(written, again)) std::abort();  // the writer made text the reader refuses
    if (rewrite(again) != written) std::abort();       // a value changed on the way
    return 0;
}
