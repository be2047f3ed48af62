// Stands in for a helper an update installed, newer than the client under
// test: only its note matters.
#include "application/bvAPPHelperVersion.h"

namespace {

[[gnu::used, gnu::section(".note.brevanto.version")]] alignas(4) constexpr auto kVersionNote =
    bvAPP::makeHelperVersionNote("3.9.7000");

}  // namespace

int main()
{
    return 0;
}
