// Generate: the text of one template written to a file, or its kelvo files
// into a directory.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "catalog/records.h"
#include "catalog/template_texts.h"
#include "platform/file_system.h"
#include "src/cli.h"

namespace kelvo {

// Texts come from `texts`; what is written goes to `files`.
base::Status generate_files(const std::vector<catalog::Template>& templates, const std::string& table,
                            const std::string& path, Lang lang, bool force, const catalog::TemplateTexts& texts,
                            platform::FileSystem& files);

// Decided once, before anything is loaded or written: an existing entry is a
// directory destination exactly when it is a directory; a path that does not
// exist is one when it ends in a separator or lacks the extension of `lang`.
bool destination_is_directory(platform::FileSystem& files, const std::string& destination, Lang lang);

}  // namespace kelvo
