// The domain, category and section lists.
#pragma once

#include <vector>

#include "catalog/records.h"
#include "src/cli.h"

namespace kelvo {

void print_domains(const std::vector<catalog::Domain>& domains, Format format);
void print_categories(const std::vector<catalog::Category>& categories, Format format);
void print_sections(const std::vector<catalog::Section>& sections, Format format);

}  // namespace kelvo
