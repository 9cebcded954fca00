// The Windows process command line taken apart into words, as the C runtime
// of current Windows does it. Pure functions, compiled and tested everywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/utf16.h"

namespace kelvo {

// Splits a command line (UTF-16 code units) into the program word followed by
// the argument words. Every code unit of a word is kept, unpaired surrogates
// included. An empty command line gives no words at all: the caller then uses
// the program's own path as the program word.
std::vector<std::u16string> split_windows_command_line(std::u16string_view line);

// Words are turned into bytes without loss; see platform/utf16.h.
using platform::utf16_to_wtf8;

}  // namespace kelvo
