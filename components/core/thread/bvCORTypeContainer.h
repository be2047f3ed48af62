#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "components/core/thread/bvCORTypeInfo.h"

namespace bvCOR {

// An insertion-ordered list of typed interface pointers through which an owner
// hands services to code that looks them up by type. The container does not own
// the objects and has no lock: it is filled before its readers run, on one thread.
class TypeContainer
{
public:
    struct Interface
    {
        TypeInfo type;
        void* object;
    };

    // Appends an entry; a second object of a type already present is a second entry.
    template <typename T>
    void addInterface(T* object)
    {
        static_assert(!std::is_const<T>::value, "interfaces are handed out mutable");
        m_interfaces.push_back(Interface{TypeInfo(typeid(T)), object});
    }

    // The first object added under exactly T (not a type derived from it), or null.
    template <typename T>
    T* getInterface() const
    {
        const TypeInfo wanted(typeid(T));
        for (const auto& entry : m_interfaces)
            if (entry.type == wanted) return static_cast<T*>(entry.object);
        return nullptr;
    }

    // Forgets every entry; the objects themselves are untouched.
    void clearInterfaces() { m_interfaces.clear(); }

private:
    std::vector<Interface> m_interfaces;
};

// A TypeContainer whose entries all derive from Base.
template <typename Base>
class TypedTypeContainer : public TypeContainer
{
public:
    template <typename T>
    void addInterface(T* object)
    {
        static_assert(std::is_base_of<Base, T>::value, "entry must derive from the container's base");
        TypeContainer::addInterface(object);
    }
};

}  // namespace bvCOR
