#pragma once

#include <cstddef>

namespace bvUI {

// A program the torrent check looks for: the name it runs under and the name
// the user knows it by.
struct KnownTorrentClient
{
    const char* identifier;
    const char* displayName;
};

// The clients watched for until the web API supplies its list, in the order
// they are registered.
extern const KnownTorrentClient kBuiltInTorrentClients[];
extern const std::size_t kBuiltInTorrentClientCount;

}  // namespace bvUI
