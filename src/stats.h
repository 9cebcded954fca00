// Figures over the whole catalog.
#pragma once

#include "catalog/records.h"
#include "src/cli.h"

namespace kelvo {

void print_stats(const catalog::Catalog& catalog, Format format);

}  // namespace kelvo
