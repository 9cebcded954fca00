// The one lookup of a template by the text given to --table, shared by show,
// the sample-data extract and generate, with the errors they share.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "catalog/records.h"

namespace kelvo {

// The first template in manifest order whose name, then primary table, equals
// the fully lower-cased request ignoring ASCII case.
base::Result<const catalog::Template*> find_template(const std::vector<catalog::Template>& templates,
                                                     const std::string& request);

// A template without kelvo files, asked for in kelvo form.
base::Error missing_kelvo_error(const catalog::Template& tmpl);

}  // namespace kelvo
