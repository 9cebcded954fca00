#include <windows.h>

#include <string>

#include "platform/console.h"
#include "platform/utf16.h"

namespace platform {
namespace {

// The pipes behind msys and cygwin terminals are named like
// \msys-1888ae32e00d56aa-pty0-to-master.
bool is_msys_pty_pipe(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_PIPE) return false;
  alignas(FILE_NAME_INFO) char buffer[sizeof(FILE_NAME_INFO) + MAX_PATH * sizeof(wchar_t)];
  auto* info = reinterpret_cast<FILE_NAME_INFO*>(buffer);
  if (!GetFileInformationByHandleEx(handle, FileNameInfo, info, sizeof(buffer))) return false;
  std::u16string_view name(reinterpret_cast<const char16_t*>(info->FileName), info->FileNameLength / sizeof(wchar_t));
  std::size_t slash = name.rfind(u'\\');
  if (slash != std::u16string_view::npos) name.remove_prefix(slash + 1);
  bool prefixed = name.substr(0, 5) == u"msys-" || name.substr(0, 7) == u"cygwin-";
  return prefixed && name.find(u"-pty") != std::u16string_view::npos;
}

bool is_terminal(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0 || is_msys_pty_pipe(handle);
}

}  // namespace

bool stdout_is_terminal() {
  static const bool terminal = is_terminal(STD_OUTPUT_HANDLE);
  return terminal;
}

bool stderr_is_terminal() { return is_terminal(STD_ERROR_HANDLE); }

std::optional<std::size_t> stdout_terminal_width() {
  if (!stdout_is_terminal()) return std::nullopt;
  // The console of the process, also when standard output is the pipe of an
  // msys or cygwin terminal (whose programs run with a console of their own).
  CONSOLE_SCREEN_BUFFER_INFO info;
  bool read = false;
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  if (console != INVALID_HANDLE_VALUE) {
    read = GetConsoleScreenBufferInfo(console, &info) != 0;
    CloseHandle(console);
  }
  if (!read && !GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return std::nullopt;
  int width = info.srWindow.Right - info.srWindow.Left + 1;
  if (width <= 0) return std::nullopt;
  return static_cast<std::size_t>(width);
}

}  // namespace platform
