/*
 * Gives the parser its command-line words, colour settings and styled output on Windows. Words
 * come from the process's UTF-16 command line and are stored as WTF-8, and environment variables
 * are read through the wide API and converted to UTF-8. On a console, coloured output first tries
 * escape-sequence mode. If that cannot be enabled, each coloured piece is written between changes
 * of the console's text attributes.
 */
#include <windows.h>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/output.h"
#include "platform/utf16.h"
#include "src/command_line_platform.h"
#include "src/windows_command_line.h"

#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

namespace kelvo {
namespace {

DWORD handle_id(OutputStream stream) {
  return stream == OutputStream::standard_output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
}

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
// attributes carry them in the opposite order.
WORD console_colour(TextStyle style) {
  switch (style) {
    case TextStyle::error:
      return FOREGROUND_RED;
    case TextStyle::valid:
      return FOREGROUND_GREEN;
    case TextStyle::invalid:
      return FOREGROUND_RED | FOREGROUND_GREEN;
    default:
      return 0;
  }
}

void write_plain(OutputStream stream, std::string_view bytes) {
  if (stream == OutputStream::standard_output) {
    platform::write_stdout(bytes);
    // Flushing after each stdout write puts the text on the console before the next attribute
    // change, so each piece shows in its own colour.
    platform::flush_stdout_ignoring_errors();
  } else {
    platform::write_stderr(bytes);
  }
}

// For consoles that know no escape sequences: each coloured piece is written
// between two changes of the console's text attributes.
void write_with_attributes(OutputStream stream, HANDLE handle, const StyledText& text) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  // Without the current attributes there is nothing to restore afterwards, so the text is written
  // uncoloured.
  if (!GetConsoleScreenBufferInfo(handle, &info)) {
    write_plain(stream, text.render(false));
    return;
  }
  const WORD original = info.wAttributes;
  const WORD foreground_bits = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE | FOREGROUND_INTENSITY;
  // Flushes earlier buffered stdout text so it is not painted with the first piece's colour.
  if (stream == OutputStream::standard_output) platform::flush_stdout_ignoring_errors();
  for (const StyledPiece& piece : text.pieces()) {
    WORD colour = console_colour(piece.style);
    if (colour == 0) {
      write_plain(stream, piece.text);
      continue;
    }
    // Only the foreground bits are replaced, so the original background stays; the original
    // attributes come back once the piece is written.
    SetConsoleTextAttribute(handle, static_cast<WORD>((original & ~foreground_bits) | colour));
    write_plain(stream, piece.text);
    SetConsoleTextAttribute(handle, original);
  }
}

std::optional<std::string> variable(const wchar_t* name) {
  std::wstring value(64, L'\0');
  for (;;) {
    // Clears the error code so that a zero return with no error set reads as an empty value, not
    // as an unset variable.
    SetLastError(ERROR_SUCCESS);
    DWORD n = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    // GetEnvironmentVariableW returns the length copied when the value fits, and the size needed,
    // terminator included, when it does not: a 100-character value first returns 101, the buffer
    // grows to 101, and the retry returns 100.
    if (n < value.size()) {
      return platform::utf16_to_utf8_lossy(std::u16string_view(reinterpret_cast<const char16_t*>(value.data()), n));
    }
    value.resize(n);
  }
}

}  // namespace

CommandLineWords read_command_line_words(int, char**) {
  CommandLineWords words;
  words.encoding = WordEncoding::wtf8;
  words.path_style = platform::PathStyle::windows;
  const wchar_t* line = GetCommandLineW();
  std::u16string_view text;
  if (line != nullptr) text = std::u16string_view(reinterpret_cast<const char16_t*>(line));
  std::vector<std::u16string> split = split_windows_command_line(text);
  // With no words at all, args stays empty and the program word comes from the executable's path,
  // or is empty when that is unavailable too.
  if (split.empty()) {
    words.program = platform::current_executable_path().value_or(std::string());
    return words;
  }
  words.program = utf16_to_wtf8(split.front());
  for (std::size_t i = 1; i < split.size(); ++i) words.args.push_back(utf16_to_wtf8(split[i]));
  return words;
}

ColourEnvironment colour_environment(OutputStream stream) {
  ColourEnvironment environment;
  environment.no_color = variable(L"NO_COLOR");
  environment.clicolor_force = variable(L"CLICOLOR_FORCE");
  environment.clicolor = variable(L"CLICOLOR");
  environment.term = variable(L"TERM");
  environment.ci = variable(L"CI");
  environment.stream_is_terminal =
      stream == OutputStream::standard_output ? platform::stdout_is_terminal() : platform::stderr_is_terminal();
  return environment;
}

void write_styled(OutputStream stream, const StyledText& text, bool colour) {
  HANDLE handle = GetStdHandle(handle_id(stream));
  DWORD mode = 0;
  // Only a console handle with colour on takes the console path; a redirected handle gets
  // render(colour) directly, escape sequences included when colour is on.
  if (colour && console_mode(handle, mode)) {
    bool ours = enable_escape_sequences(handle_id(stream));
    (void)enable_escape_sequences(stream == OutputStream::standard_output ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (!ours) {
      write_with_attributes(stream, handle, text);
      return;
    }
  }
  write_plain(stream, text.render(colour));
}

}  // namespace kelvo
