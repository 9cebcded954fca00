#pragma once

#include <string>

namespace platform {

// The system's text for an error code followed by " (os error N)",
// for example "Permission denied (os error 13)".
std::string os_error_text(int code);

}  // namespace platform
