/*
 * Copy-and-swap assignment for the credential types: each operator= takes its argument by value
 * and swaps with it, so the old contents are destroyed with the parameter. User's swap swaps its
 * id and its password.
 */
#include "vpn/bvVPNUser.h"

#include <utility>

namespace bvVPN {

User::UserID& User::UserID::operator=(UserID other)
{
    swap(*this, other);
    return *this;
}

void swap(User::UserID& a, User::UserID& b)
{
    std::swap(a.m_text, b.m_text);
}

User::Password& User::Password::operator=(Password other)
{
    swap(*this, other);
    return *this;
}

void swap(User::Password& a, User::Password& b)
{
    std::swap(a.m_text, b.m_text);
}

User::User(const UserID& id, const Password& password) : m_id(id), m_password(password) {}

User& User::operator=(User other)
{
    swap(*this, other);
    return *this;
}

void swap(User& a, User& b)
{
    swap(a.m_id, b.m_id);
    swap(a.m_password, b.m_password);
}

}  // namespace bvVPN
