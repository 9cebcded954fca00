/*
 * Reads environment variables, the executable path, the current directory and the command-line
 * words through the wide Windows calls, and returns them as UTF-8. The queries that fill a buffer
 * grow a wide string until the reported length fits, then convert exactly the characters reported.
 * process_words ignores main's arguments and splits the process's own command line instead.
 */
#include <windows.h>

#include <string>

#include "platform/environment.h"
#include "platform/utf16.h"
#include "platform/windows_command_line.h"

namespace platform {
namespace {

std::u16string_view as_u16(const wchar_t* text, std::size_t length) {
  return std::u16string_view(reinterpret_cast<const char16_t*>(text), length);
}

// Nothing when the variable is unset; empty when it cannot be read.
std::optional<std::u16string> wide_variable(const char* name) {
  std::u16string wide_name = utf8_to_utf16(name);
  const wchar_t* wname = reinterpret_cast<const wchar_t*>(wide_name.c_str());
  std::wstring value(256, L'\0');
  for (;;) {
    // Clearing the last error first means a zero return counts as unset only when the call itself
    // reports ERROR_ENVVAR_NOT_FOUND; any other zero gives an empty value.
    SetLastError(ERROR_SUCCESS);
    DWORD n = GetEnvironmentVariableW(wname, value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::u16string();
    }
    // A value that does not fit makes the call return the size it needs, terminator included: a
    // 300-character value gives 301 against 256, and the retry returns 300.
    if (n < value.size()) return std::u16string(as_u16(value.data(), n));
    value.resize(n);
  }
}

}  // namespace

std::optional<std::string> env_var(const char* name) {
  std::optional<std::u16string> value = wide_variable(name);
  if (!value) return std::nullopt;
  return utf16_to_utf8(*value);
}

std::optional<std::string> env_var_as_set(const char* name) {
  std::optional<std::u16string> value = wide_variable(name);
  if (!value) return std::nullopt;
  // The lossy conversion means a value that the strict conversion in env_var would reject still
  // comes back.
  return utf16_to_utf8_lossy(*value);
}

std::optional<std::string> current_executable_path() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return std::nullopt;
    if (n < path.size()) return utf16_to_utf8(as_u16(path.data(), n));
    // A return equal to the buffer size means the path was cut off, so the buffer doubles (260,
    // 520, ...) until it fits.
    path.resize(path.size() * 2);
  }
}

std::optional<std::string> current_directory() {
  DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return std::nullopt;
  std::wstring dir(needed, L'\0');
  DWORD n = GetCurrentDirectoryW(needed, dir.data());
  // A length at or above the first call's size means the directory changed between the two calls,
  // and nothing is returned.
  if (n == 0 || n >= needed) return std::nullopt;
  return utf16_to_utf8(as_u16(dir.data(), n));
}

ProcessWords process_words(int, char**) {
  const wchar_t* line = GetCommandLineW();
  std::u16string_view text;
  if (line != nullptr) text = std::u16string_view(reinterpret_cast<const char16_t*>(line));
  ProcessWords words = windows_command_line_words(text);
  // Without a program word, the executable's path stands in, or an empty string when that fails
  // too.
  if (!words.program) words.program = current_executable_path().value_or(std::string());
  return words;
}

}  // namespace platform
