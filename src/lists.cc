#include "src/modes.h"
#include "src/not_built.h"

namespace kelvo {
void print_domains(const std::vector<catalog::Domain>&, Format) { report_error_and_exit(not_built("--list-domains")); }
void print_categories(const std::vector<catalog::Category>&, Format) { report_error_and_exit(not_built("--list-categories")); }
void print_sections(const std::vector<catalog::Section>&, Format) { report_error_and_exit(not_built("--list-sections")); }
}  // namespace kelvo
