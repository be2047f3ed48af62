// The helper's version as an ELF note: the client that installs the helper reads
// it from the file (readelf -n shows it too).
#include "application/bvAPPHelperVersion.h"

namespace {

[[gnu::used, gnu::section(".note.brevanto.version")]] alignas(4) constexpr auto kVersionNote =
    bvAPP::makeHelperVersionNote(BV_VERSION);

}  // namespace
