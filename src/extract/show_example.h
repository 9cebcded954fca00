// The sample-data extract (show with --example): the template's description
// block, then the sample-data section of its SQL text.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "catalog/records.h"
#include "catalog/template_texts.h"

namespace kelvo {

base::Status show_example(const std::vector<catalog::Template>& templates, const std::string& table,
                          const catalog::TemplateTexts& texts);

}  // namespace kelvo
