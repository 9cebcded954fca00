#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/output_device.h"
#include "platform/utf16.h"

namespace platform::device {
namespace {

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// A console gets the text as UTF-16, so box-drawing characters show whatever
// the code page; files and pipes get the UTF-8 bytes unchanged.
int write_handle(DWORD which, std::string_view bytes) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return 0;
  if (is_console(handle)) {
    std::u16string wide = utf8_to_utf16(bytes);
    const wchar_t* data = reinterpret_cast<const wchar_t*>(wide.data());
    std::size_t left = wide.size();
    while (left > 0) {
      DWORD chunk = static_cast<DWORD>(left > 8192 ? 8192 : left);
      // Keep a surrogate pair together across chunks.
      if (chunk < left && data[chunk - 1] >= 0xD800 && data[chunk - 1] <= 0xDBFF) --chunk;
      DWORD written = 0;
      if (!WriteConsoleW(handle, data, chunk, &written, nullptr)) return static_cast<int>(GetLastError());
      if (written == 0) return static_cast<int>(ERROR_WRITE_FAULT);
      data += written;
      left -= written;
    }
    return 0;
  }
  while (!bytes.empty()) {
    DWORD chunk = static_cast<DWORD>(bytes.size() > (1u << 30) ? (1u << 30) : bytes.size());
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return static_cast<int>(GetLastError());
    bytes.remove_prefix(written);
  }
  return 0;
}

}  // namespace

void init_streams() {}

int write_stdout(std::string_view bytes) { return write_handle(STD_OUTPUT_HANDLE, bytes); }
int write_stderr(std::string_view bytes) { return write_handle(STD_ERROR_HANDLE, bytes); }

void terminate(int status) {
  ExitProcess(static_cast<UINT>(status));
}

}  // namespace platform::device
