#pragma once

namespace bvVPN {

// The application information's keys for the OpenVPN files of a connection;
// each key's text is its own name. Peers and stored application information may
// carry paths under them, but they choose nothing: what the helper runs and
// reads as root (the OpenVPN executable, the template, the cipher file, the
// per-connection configuration, the tunnel driver) comes from its own settings
// (HelperSettings), never from a path under one of these keys.
inline constexpr const char* kOpenVPNBinaryPath = "kOpenVPNBinaryPath";
inline constexpr const char* kOpenVPNConfigFilePath = "kOpenVPNConfigFilePath";
inline constexpr const char* kOpenVPNTempConfigFilePath = "kOpenVPNTempConfigFilePath";
inline constexpr const char* kOpenVPNcipherConfigFilePath = "kOpenVPNcipherConfigFilePath";
inline constexpr const char* kTUNDriverPath = "kTUNDriverPath";

}  // namespace bvVPN
