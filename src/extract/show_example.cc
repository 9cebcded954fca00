#include "src/modes.h"
#include "src/not_built.h"

namespace kelvo {
catalog::Status show_example(const std::vector<catalog::Template>&, const std::string&) { return not_built("--example"); }
}  // namespace kelvo
