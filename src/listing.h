// The filtered listing, the default mode.
#pragma once

#include <vector>

#include "catalog/records.h"
#include "src/cli.h"
#include "src/filter.h"

namespace kelvo {

void list_templates(const std::vector<catalog::Template>& templates, const TemplateFilter& filter, Format format);

}  // namespace kelvo
