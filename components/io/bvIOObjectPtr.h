#pragma once

#include <typeinfo>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "components/core/thread/bvCORTypeInfo.h"

namespace bvIO {

// An owned object of a type known only at run time: what the serialiser hands to
// the receivers of a read object. The object is freed when the last ObjectPtr and
// the last pointer taken from it with as<T>() are gone, so an object that nobody
// takes is not lost.
class ObjectPtr
{
public:
    ObjectPtr() = default;

    template <typename T>
    explicit ObjectPtr(const boost::shared_ptr<T>& object)
    {
        if (object) m_holder = boost::make_shared<Holder<T>>(object);
    }

    explicit operator bool() const { return m_holder != nullptr; }

    // The object's address (null when empty) and the type it was made as.
    void* get() const { return m_holder ? m_holder->address() : nullptr; }
    bvCOR::TypeInfo type() const { return m_holder ? m_holder->type() : typeid(void); }

    // The object as a T when it was made as T or as a type publicly derived from T;
    // otherwise empty. The pointer shares ownership with this ObjectPtr.
    template <typename T>
    boost::shared_ptr<T> as() const
    {
        if (!m_holder) return boost::shared_ptr<T>();
        if (type() == bvCOR::TypeInfo(typeid(T)))
            return boost::shared_ptr<T>(m_holder, static_cast<T*>(m_holder->address()));
        // The type is not known here, only at the holder: throwing its pointer lets
        // the handler's conversion find the T base sub-object, however it is laid out.
        try {
            m_holder->throwAddress();
        } catch (T* base) {
            return boost::shared_ptr<T>(m_holder, base);
        } catch (...) {
        }
        return boost::shared_ptr<T>();
    }

private:
    struct HolderBase
    {
        virtual ~HolderBase() = default;
        virtual void* address() const = 0;
        virtual const std::type_info& type() const = 0;
        virtual void throwAddress() const = 0;
    };

    template <typename T>
    struct Holder : HolderBase
    {
        explicit Holder(const boost::shared_ptr<T>& o) : object(o) {}
        void* address() const override { return object.get(); }
        const std::type_info& type() const override { return typeid(T); }
        void throwAddress() const override { throw object.get(); }
        boost::shared_ptr<T> object;
    };

    boost::shared_ptr<HolderBase> m_holder;
};

}  // namespace bvIO
