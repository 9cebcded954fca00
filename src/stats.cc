#include "src/modes.h"
#include "src/not_built.h"

namespace kelvo {
void print_stats(const catalog::Catalog&, Format) { report_error_and_exit(not_built("--stats")); }
}  // namespace kelvo
