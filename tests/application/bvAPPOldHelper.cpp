// Stands in for an installed helper of an older version: only its note matters.
#include "application/bvAPPHelperVersion.h"

namespace {

[[gnu::used, gnu::section(".note.brevanto.version")]] alignas(4) constexpr auto kVersionNote =
    bvAPP::makeHelperVersionNote("3.9.70");

}  // namespace

int main()
{
    return 0;
}
