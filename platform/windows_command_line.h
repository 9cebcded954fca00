// The Windows process command line taken apart into words, as the C runtime
// of current Windows does it. Pure functions, compiled and tested everywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/environment.h"

namespace platform {

// Splits a command line (UTF-16 code units) into the program word followed by
// the argument words. Every code unit of a word is kept, unpaired surrogates
// included. An empty command line gives no words at all.
std::vector<std::u16string> split_windows_command_line(std::u16string_view line);

// The split words written as WTF-8 (see utf16.h). An empty command line gives
// no program word: the caller then uses the program's own path.
ProcessWords windows_command_line_words(std::u16string_view line);

}  // namespace platform
