/*
 * Moves the base fixture's writable path into `lib`, which `startActivity` then creates on disk.
 */
#include "support/CoreTest.h"

#include "engine/io/Files.h"

namespace Testing {

CoreTest::CoreTest() {
    Files::setPackageRoot(packageFolder());
    Files::setWritablePath(folder_ / "lib");
    java_.startActivity(folder_.path(), packageFolder());
}

}  // namespace Testing
