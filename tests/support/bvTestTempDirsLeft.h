#pragma once

namespace bvTest {

// Removes the folders of every TempDir still alive (one a static object keeps
// for the whole program): a test program calls it once its tests ran, before
// its end, which may leave at once without destroying static objects. Each
// folder is removed once: the objects' own destructors leave it alone.
void removeTempDirsLeft();

}  // namespace bvTest
