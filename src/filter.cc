#include "src/modes.h"

namespace kelvo {
std::vector<std::string> normalize_domain_list(const std::vector<std::string>& values) { return values; }
}  // namespace kelvo
