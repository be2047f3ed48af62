#pragma once

#include <string>

namespace bvIPC {
class MessageClient;
class MessageServer;
}  // namespace bvIPC

namespace bvAPP {

// The name of the helper's descriptor in its socket unit (FileDescriptorName=).
inline constexpr const char* kSocketDictionaryKey = "MasterSocket";
// Where the helper's socket unit listens.
inline constexpr const char* kServiceSocketPath = "/var/run/com.brevanto.TarrokService.socket";

// The helper's name: its units, its socket and its daemon application.
std::string privilegedHelperName();

// Starts the server on the listening socket systemd handed over. On failure
// logs the cause and a FATAL line and returns false; the server is not started.
bool listenWithService(bvIPC::MessageServer& server);

// Connects the client to the helper's socket; the client's signals tell how it went.
void connectToService(bvIPC::MessageClient& client);

}  // namespace bvAPP
