/*
 * Formats an errno value as strerror's text plus " (os error N)".
 */
#include <cstring>
#include <string>

#include "platform/os_error.h"

namespace platform {

std::string os_error_text(int code) {
  return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

}  // namespace platform
