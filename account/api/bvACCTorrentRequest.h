#pragma once

#include <list>
#include <string>
#include <utility>

#include "account/api/bvACCAccountCall.h"
#include "account/bvACCTypes.h"

namespace bvACC {

// The torrent applications the service lists for this client. On Linux an
// entry's identifier is the executable name the process enumerator matches.
struct TorrentClientList
{
    // The reply's "list_refresh"; 0 until a reply sets it.
    int listRefresh = 0;
    // The reply carried a list for this client, possibly empty.
    bool listed = false;
    // (identifier, display name), in reply order.
    std::list<std::pair<std::string, std::string>> entries;
};

// Asks for the torrent applications to watch for ("torrent_client_list"), on
// the account's session. Entries are appended, so one object is performed once.
// Copies share one call.
class TorrentRequest : public AccountCall
{
public:
    explicit TorrentRequest(const APIToken& session);

    // Valid, possibly empty, after every call; the torrent check takes the
    // entries only from a successful call that set `listed`.
    const TorrentClientList& clients() const;

private:
    class Impl;
};

}  // namespace bvACC
