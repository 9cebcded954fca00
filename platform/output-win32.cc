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

// The bytes of a character that a write cut in two, kept for the next write
// to the same console: converted alone they would show as U+FFFD.
struct ConsoleTails {
  std::string out;
  std::string err;
};

ConsoleTails& tails() {
  static ConsoleTails held;
  return held;
}

std::string& tail_of(DWORD which) { return which == STD_OUTPUT_HANDLE ? tails().out : tails().err; }

int write_console(HANDLE handle, std::string_view bytes) {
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

// A console gets the text as UTF-16, so box-drawing characters show whatever
// the code page; files and pipes get the UTF-8 bytes unchanged.
int write_handle(DWORD which, std::string_view bytes) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return 0;
  if (is_console(handle)) {
    std::string& tail = tail_of(which);
    std::string text = tail;
    text.append(bytes);
    std::size_t complete = complete_utf8_prefix(text);
    tail.assign(text, complete, std::string::npos);
    text.resize(complete);
    return write_console(handle, text);
  }
  while (!bytes.empty()) {
    DWORD chunk = static_cast<DWORD>(bytes.size() > (1u << 30) ? (1u << 30) : bytes.size());
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return static_cast<int>(GetLastError());
    if (written == 0) return static_cast<int>(ERROR_WRITE_FAULT);
    bytes.remove_prefix(written);
  }
  return 0;
}

// At the end a cut character is shown as what it is: not a whole character.
void write_console_tails() {
  for (DWORD which : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    std::string& tail = tail_of(which);
    if (tail.empty()) continue;
    HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && is_console(handle)) (void)write_console(handle, tail);
    tail.clear();
  }
}

}  // namespace

void init_streams() {}

int write_stdout(std::string_view bytes) { return write_handle(STD_OUTPUT_HANDLE, bytes); }
int write_stderr(std::string_view bytes) { return write_handle(STD_ERROR_HANDLE, bytes); }

void terminate(int status) {
  write_console_tails();
  ExitProcess(static_cast<UINT>(status));
}

}  // namespace platform::device
