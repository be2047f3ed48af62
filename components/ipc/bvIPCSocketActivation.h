#pragma once

#include <string>

namespace bvIPC {

// The listening Unix stream socket systemd handed to this process by socket
// activation: the descriptor named `name` (FileDescriptorName=), else the first
// one passed. Returns -1 and sets `failure` when there is none or it is not a
// listening Unix stream socket. The activation variables are removed from the
// environment so child processes do not see them.
int activatedListeningSocket(const std::string& name, std::string& failure);

}  // namespace bvIPC
