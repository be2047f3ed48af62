#pragma once

#include <string>

namespace bvVPN {

// The credentials the helper answers OpenVPN's credential query with. Nothing
// checks them on the way: an empty value travels unchanged and the management
// interface reports what is missing when OpenVPN asks.
class User
{
public:
    class UserID
    {
    public:
        UserID() = default;
        explicit UserID(const std::string& text) : m_text(text) {}
        UserID& operator=(UserID other);

        const std::string& toString() const { return m_text; }
        bool isValid() const { return !m_text.empty(); }

        friend void swap(UserID& a, UserID& b);

    private:
        std::string m_text;
    };

    class Password
    {
    public:
        Password() = default;
        explicit Password(const std::string& text) : m_text(text) {}
        Password& operator=(Password other);

        const std::string& toString() const { return m_text; }
        bool isValid() const { return !m_text.empty(); }

        friend void swap(Password& a, Password& b);

    private:
        std::string m_text;
    };

    User() = default;
    User(const UserID& id, const Password& password);
    User(const User& other) = default;
    User& operator=(User other);

    const UserID& id() const { return m_id; }
    const Password& password() const { return m_password; }
    bool isValid() const { return m_id.isValid() && m_password.isValid(); }

    friend void swap(User& a, User& b);

private:
    UserID m_id;
    Password m_password;
};

void swap(User::UserID& a, User::UserID& b);
void swap(User::Password& a, User::Password& b);
void swap(User& a, User& b);

}  // namespace bvVPN
