// Show: the text of one template on standard output, in SQL or kelvo form.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "catalog/records.h"
#include "catalog/template_texts.h"
#include "src/cli.h"

namespace kelvo {

base::Status show_template(const std::vector<catalog::Template>& templates, const std::string& table, Lang lang,
                           const catalog::TemplateTexts& texts);

}  // namespace kelvo
