#pragma once

#include "account/api/bvACCSubscriberPassword.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// The credentials a subscriber typed: the login (the e-mail address) and the
// hashed password.
class Subscriber
{
public:
    Subscriber(const SubscriberID& login, const SubscriberPassword& password) : m_login(login), m_password(password)
    {
    }

    const SubscriberID& login() const { return m_login; }
    const SubscriberPassword& password() const { return m_password; }

private:
    SubscriberID m_login;
    SubscriberPassword m_password;
};

}  // namespace bvACC
