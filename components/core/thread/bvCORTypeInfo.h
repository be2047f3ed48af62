#pragma once

#include <functional>
#include <typeinfo>

namespace bvCOR {

// A copyable, ordered key standing for a type. Identity is the address of the
// type's name string, so comparisons are cheap; the order is stable within one
// run of the program and means nothing beyond it.
class TypeInfo
{
public:
    TypeInfo(const std::type_info& info) : m_info(&info) {}  // implicit: typeid(T) converts

    const std::type_info& get() const { return *m_info; }
    const char* name() const { return m_info->name(); }

    // -1, 0 or 1 as this type's name string lies below, at or above the other's.
    int compare(const TypeInfo& other) const
    {
        const std::less<const char*> below;
        if (below(name(), other.name())) return -1;
        if (below(other.name(), name())) return 1;
        return 0;
    }

    bool operator<(const TypeInfo& other) const { return compare(other) < 0; }
    bool operator==(const TypeInfo& other) const { return name() == other.name(); }
    bool operator!=(const TypeInfo& other) const { return !(*this == other); }

private:
    const std::type_info* m_info;
};

}  // namespace bvCOR
