// The Windows process command line taken apart into words, as the C runtime
// of current Windows does it. Pure functions, compiled and tested everywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// Splits a command line (UTF-16 code units) into the program word followed by
// the argument words. Every code unit of a word is kept, unpaired surrogates
// included. An empty command line gives no words at all: the caller then uses
// the program's own path as the program word.
std::vector<std::u16string> split_windows_command_line(std::u16string_view line);

// UTF-16 to UTF-8 without loss: an unpaired surrogate is written as the
// three-byte form of its code point, which no UTF-8 check accepts, so the word
// still counts as invalid text later and each surrogate can be shown as one
// U+FFFD (see word_display_text).
std::string utf16_to_wtf8(std::u16string_view text);

}  // namespace kelvo
