// The short description of a template that opens the sample-data extract,
// taken from the manifest alone.
#pragma once

#include "catalog/records.h"

namespace kelvo::extract {

void print_description_block(const catalog::Template& tmpl);

}  // namespace kelvo::extract
