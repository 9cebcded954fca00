#include "src/modes.h"
#include "src/not_built.h"

namespace kelvo {
void list_templates(const std::vector<catalog::Template>&, const TemplateFilter&, Format) {
  report_error_and_exit(not_built("listing"));
}
}  // namespace kelvo
