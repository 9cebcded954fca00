#include "src/modes.h"
#include "src/not_built.h"

namespace kelvo {
catalog::Status show_template(const std::vector<catalog::Template>&, const std::string&, Lang) { return not_built("--show"); }
}  // namespace kelvo
