#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

namespace bvUP {
namespace VPN {

// A package's list of named commands, one record per command: the name
// (lower-cased when read) then its arguments. A handle: copies share one state.
class Commands
{
public:
    struct Command
    {
        std::string name;
        std::vector<std::string> arguments;
    };

    Commands();
    explicit Commands(const std::string& path);

    // Valid whenever at least one line could be read; appends to an earlier load.
    bool load();
    bool isValid() const;
    void setPath(const std::string& path);
    const std::string& path() const;
    const std::vector<Command>& commands() const;

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace VPN
}  // namespace bvUP
