// Pieces of generate that the tests reach directly.
#pragma once

#include <string>

#include "src/cli.h"

namespace kelvo {

// Decided once, before anything is loaded or written: an existing entry is a
// directory destination exactly when it is a directory; a path that does not
// exist is one when it ends in a separator or lacks the extension of `lang`.
bool destination_is_directory(const std::string& destination, Lang lang);

}  // namespace kelvo
