// The program entry of both builds; the build is chosen when compiling.
#include "tools/ferrow/main.h"

#if defined(FERROW_BUILD_DARWIN)
#include "tools/ferrow/hardware_darwin.h"
#define FERROW_BUILD ::ferrow::darwinBuild()
#elif defined(FERROW_BUILD_LINUX)
#include "tools/ferrow/hardware/linux.h"
#define FERROW_BUILD ::ferrow::linuxBuild()
#else
#error "choose the build with FERROW_BUILD_DARWIN or FERROW_BUILD_LINUX"
#endif

// Command-line arguments are ignored by design.
int main() {
  ferrow::restoreChildExitSignal();
  return ferrow::runReporter(ferrow::realSystem(), FERROW_BUILD);
}
