#include <windows.h>

#include <string>

#include "platform/console.h"
#include "platform/output.h"
#include "platform/utf16.h"

#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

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

DWORD handle_id(Stream stream) { return stream == Stream::standard_output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE; }

bool console_mode(HANDLE handle, DWORD& mode) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// Lets the console read the escape sequences itself; false when it cannot.
bool enable_escape_sequences(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  if (!console_mode(handle, mode)) return false;
  if (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
  return SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

// ANSI colour numbers carry red, green and blue in bits 0, 1 and 2; console
// attributes carry them in the opposite order. Nothing for a piece without colour.
WORD console_colour(std::string_view ansi_start) {
  std::optional<unsigned> colour = ansi_foreground_colour(ansi_start);
  if (!colour) return 0;
  WORD attributes = 0;
  if (*colour & 1u) attributes |= FOREGROUND_RED;
  if (*colour & 2u) attributes |= FOREGROUND_GREEN;
  if (*colour & 4u) attributes |= FOREGROUND_BLUE;
  return attributes;
}

void write_bytes(Stream stream, std::string_view bytes) {
  if (stream == Stream::standard_output) {
    write_stdout(bytes);
  } else {
    write_stderr(bytes);
  }
}

// Standard output is flushed after each piece, so its text is out before the
// console's attributes change again.
void write_piece(Stream stream, std::string_view bytes) {
  write_bytes(stream, bytes);
  if (stream == Stream::standard_output) flush_stdout_ignoring_errors();
}

// For consoles that know no escape sequences: each coloured piece is written
// between two changes of the console's text attributes.
void write_with_attributes(Stream stream, HANDLE handle, const std::vector<ColouredPiece>& pieces) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(handle, &info)) {
    write_piece(stream, render_coloured(pieces, false));
    return;
  }
  const WORD original = info.wAttributes;
  const WORD foreground_bits = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE | FOREGROUND_INTENSITY;
  if (stream == Stream::standard_output) flush_stdout_ignoring_errors();
  for (const ColouredPiece& piece : pieces) {
    WORD colour = console_colour(piece.ansi_start);
    if (colour == 0) {
      write_piece(stream, piece.text);
      continue;
    }
    SetConsoleTextAttribute(handle, static_cast<WORD>((original & ~foreground_bits) | colour));
    write_piece(stream, piece.text);
    SetConsoleTextAttribute(handle, original);
  }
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

void write_coloured(Stream stream, const std::vector<ColouredPiece>& pieces, bool colour, ConsoleSetup setup) {
  HANDLE handle = GetStdHandle(handle_id(stream));
  DWORD mode = 0;
  if (colour && setup == ConsoleSetup::colours && console_mode(handle, mode)) {
    bool ours = enable_escape_sequences(handle_id(stream));
    (void)enable_escape_sequences(
        handle_id(stream == Stream::standard_output ? Stream::standard_error : Stream::standard_output));
    if (!ours) {
      write_with_attributes(stream, handle, pieces);
      return;
    }
  }
  write_bytes(stream, render_coloured(pieces, colour));
}

}  // namespace platform
