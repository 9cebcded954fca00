#include "src/modes.h"
#include "src/not_built.h"

namespace kelvo {
catalog::Status generate_files(const std::vector<catalog::Template>&, const std::string&, const std::string&, Lang, bool) {
  return not_built("--generate");
}
}  // namespace kelvo
