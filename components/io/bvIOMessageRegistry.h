#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "components/core/thread/bvCORTypeInfo.h"
#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOMessage.h"
#include "components/io/bvIOObjectPtr.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"

namespace bvIO {

// The message types that one document may hold, by name and by type.
//
// A message type T has a reading constructor T(ReadState&) that sets default
// values, a read(ReadState&) and a write(BaseWriteInterface&) const that handle
// its fields in one order. Registered under a name, T can be a top-level message
// of a document; any such T can be a direct object (a sub-message inside another
// object) without registration.
class MessageRegistry
{
public:
    // Raised with the message name and the new object for each top-level message
    // read; the object is owned, so one that no slot keeps is freed.
    typedef boost::signals2::signal<void(const std::string&, const ObjectPtr&)> ObjectReadSignal;

    // Reads and writes the objects of one registered type.
    class ObjectSerializer
    {
    public:
        ObjectSerializer(const char* messageName, ReadState* rs, ObjectReadSignal* sigObjectRead)
            : m_messageName(messageName), m_rs(rs), m_sigObjectRead(sigObjectRead)
        {
        }
        virtual ~ObjectSerializer() = default;

        const char* messageName() const { return m_messageName; }
        ReadState* rs() const { return m_rs; }

        // Reads one object from the current message and reports it.
        void readObject();
        void writeObject(const void* object, BaseWriteInterface& wi) { doWriteObject(object, wi); }

    protected:
        virtual ObjectPtr doReadObject() = 0;
        virtual void doWriteObject(const void* object, BaseWriteInterface& wi) = 0;

    private:
        const char* m_messageName;  // a string literal; not copied
        ReadState* m_rs;
        ObjectReadSignal* m_sigObjectRead;
    };

    template <typename T>
    class TypedObjectSerializer : public ObjectSerializer
    {
    public:
        typedef boost::shared_ptr<T> (*CreateFunction)(ReadState&);
        typedef void (T::*ReadFunction)(ReadState&);
        typedef void (T::*WriteFunction)(BaseWriteInterface&) const;

        TypedObjectSerializer(const char* messageName, ReadState* rs, ObjectReadSignal* sigObjectRead,
                              CreateFunction create, ReadFunction read, WriteFunction write)
            : ObjectSerializer(messageName, rs, sigObjectRead), m_create(create), m_read(read), m_write(write)
        {
        }

    protected:
        ObjectPtr doReadObject() override
        {
            ReadState& state = *rs();
            const boost::shared_ptr<T> object = m_create(state);
            const ObjectPtr owned(object);
            state.context.startSubMessage();
            ((*object).*m_read)(state);
            state.context.endSubMessage();
            state.context.defineMessageReference(owned);
            return owned;
        }

        void doWriteObject(const void* object, BaseWriteInterface& wi) override
        {
            wi.context.startMessage(messageName(), object);
            wi.context.startSubMessage();
            (static_cast<const T*>(object)->*m_write)(wi);
            wi.context.endSubMessage();
            wi.context.endMessage();
        }

    private:
        CreateFunction m_create;
        ReadFunction m_read;
        WriteFunction m_write;
    };

    MessageRegistry() = default;
    MessageRegistry(const MessageRegistry&) = delete;
    MessageRegistry& operator=(const MessageRegistry&) = delete;

    // The read state that types registered from now on read with.
    void setReadState(ReadState* rs) { m_readState = rs; }

    // Registers T under the name (a string literal: the pointer is kept). A later
    // registration under the same name or of the same type replaces the earlier.
    template <typename T>
    void add(const char* name)
    {
        const auto serializer = boost::make_shared<TypedObjectSerializer<T>>(
            name, m_readState, &m_sigObjectRead, &MessageRegistry::create<T>, &T::read, &T::write);
        // A lambda holding the pointer fits the function's own buffer, where a
        // bound member function would be allocated: this runs for every type of
        // every document.
        const boost::shared_ptr<ObjectSerializer> reader = serializer;
        const auto message = boost::make_shared<Message>(name, [reader] { reader->readObject(); });
        m_messagesByName[message->name()] = message;
        m_messagesByType[bvCOR::TypeInfo(typeid(T))] = message;
        m_serializersByMessage[message] = serializer;
    }

    template <typename T>
    static boost::shared_ptr<T> create(ReadState& rs)
    {
        return boost::make_shared<T>(rs);
    }

    // Reads a T held by value inside the current object: one sub-message with
    // T's fields. It gets no reference id and is not reported.
    template <typename T>
    boost::shared_ptr<T> readDirectObject(ReadState& rs)
    {
        const boost::shared_ptr<T> object = create<T>(rs);
        rs.context.startSubMessage();
        object->read(rs);
        rs.context.endSubMessage();
        return object;
    }

    // Writes the object as a top-level message under the name registered for its
    // dynamic type. A null object writes nothing; an object of an unregistered
    // type writes nothing and fails the document.
    template <typename T>
    void writeMessage(const T* object, BaseWriteInterface& wi)
    {
        if (!object) return;
        const boost::shared_ptr<ObjectSerializer> serializer = serializerFor(typeid(*object));
        if (!serializer) {
            reportUnregistered(typeid(*object), wi.context);
            return;
        }
        // The serializer of the dynamic type expects that type's address.
        serializer->writeObject(mostDerived(object), wi);
    }

    // The message registered under the name, or an empty pointer.
    MessagePtr lookup(const std::string& name) const;
    // The name registered for the type, or "".
    std::string messageName(const bvCOR::TypeInfo& type) const;

    ObjectReadSignal& sigObjectRead() { return m_sigObjectRead; }

private:
    template <typename T>
    static const void* mostDerived(const T* object)
    {
        if constexpr (std::is_polymorphic<T>::value)
            return dynamic_cast<const void*>(object);
        else
            return object;
    }

    boost::shared_ptr<ObjectSerializer> serializerFor(const bvCOR::TypeInfo& type) const;
    static void reportUnregistered(const bvCOR::TypeInfo& type, WriteContext& context);

    ObjectReadSignal m_sigObjectRead;
    std::map<std::string, MessagePtr> m_messagesByName;
    std::map<bvCOR::TypeInfo, MessagePtr> m_messagesByType;
    std::map<MessagePtr, boost::shared_ptr<ObjectSerializer>> m_serializersByMessage;
    ReadState* m_readState = nullptr;
};

}  // namespace bvIO
