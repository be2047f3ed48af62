#include "ui/usage/bvUIKnownTorrentClients.h"

namespace bvUI {

// Most identifiers are application identifiers of another platform and never
// match a program name here; "Tribler" does. The service's list names the
// programs that run on this system.
const KnownTorrentClient kBuiltInTorrentClients[] = {
    {"org.xlife.xtorrent", "Acquisition"},
    {"com.bitlord", "BitLord"},
    {"com.clonesoftware.bitrocket", "BitRocket"},
    {"com.bittorrent.BitTorrent", "BitTorrent"},
    {"org.gudy.azureus2bittyrant", "BitTyrant"},
    {"org.deluge", "Deluge"},
    {"com.eltima.Folx3", "Folx"},
    {"com.frostwire.FrostWire", "Frostwire"},
    {"org.freedownloadmanager.fdm5", "Free Download Manager"},
    {"com.presenta.iGetter", "iGetter"},
    {"org.doxygen.Project", "libktorrent"},
    {"com.install4j.1489-3350-5074-6281.2573", "JDownloader"},
    {"org.participatoryculture.Miro", "Miro"},
    {"com.PS.PSD", "Progressive Downloader"},
    {"com.yazsoft.SpeedDownload", "SpeedDownload"},
    {"net.sarwat.Tomato", "Tomato Torrent"},
    {"com.codelathe.Tonido", "Tonido"},
    {"org.m0k.transmission", "Transmission"},
    {"Tribler", "Tribler"},
    {"com.azureus.vuze", "Vuze"},
    {"com.radicalsoft.wyzo", "Wyzo"},
    {"com.xunlei.Thunder", "Xunlei"},
    {"org.qbittorrent", "qBittorrent"},
    {"com.bittorrent.uTorrent", "uTorrent"},
    {"org.xlife.Xtorrent", "xTorrent"},
};

const std::size_t kBuiltInTorrentClientCount = sizeof(kBuiltInTorrentClients) / sizeof(kBuiltInTorrentClients[0]);

}  // namespace bvUI
