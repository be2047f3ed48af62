#pragma once

#include <boost/filesystem/path.hpp>

namespace bvVPN {

// Puts back the resolver configuration client.up replaced, once OpenVPN has ended
// without running client.down (killed, crashed): the copy client.up saved in
// `stateFolder` as "resolv.conf.<device>" is written over `resolvConf` in place (a
// linked or mounted resolv.conf stays what it is) and removed. Per-link settings of
// systemd-resolved need nothing: they go with the tunnel device. True when a copy
// was restored.
bool restoreDNSLeftBehind(const boost::filesystem::path& stateFolder, const boost::filesystem::path& resolvConf);

}  // namespace bvVPN
