#include <windows.h>

#include <string>

#include "platform/os_error.h"
#include "platform/utf16.h"
#include "unicode/text.h"

namespace platform {

std::string os_error_text(int code) {
  wchar_t* buffer = nullptr;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string message;
  if (length > 0 && buffer != nullptr) {
    message = utf16_to_utf8_lossy(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
    // The system ends its messages with a line break (sometimes after a blank):
    // every trailing white-space character goes, whatever it is.
    std::string_view kept = unicode::trim(message);
    message.resize(kept.empty() ? 0 : static_cast<std::size_t>(kept.data() - message.data()) + kept.size());
  } else {
    message = "Unknown error " + std::to_string(code);
  }
  if (buffer != nullptr) LocalFree(buffer);
  return message + " (os error " + std::to_string(code) + ")";
}

}  // namespace platform
