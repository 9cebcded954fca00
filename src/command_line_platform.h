// What the argument parser needs from the system: the command line's words,
// the colour settings of a stream, and writing a styled report to it.
// One implementation per platform (-posix.cc, -win32.cc).
#pragma once

#include "src/command_line_style.h"
#include "src/command_line_words.h"

namespace kelvo {

enum class OutputStream { standard_output, standard_error };

// The program word and the argument words. On Windows the arguments of main
// are not used: the words come from the process command line itself.
CommandLineWords read_command_line_words(int argc, char** argv);

// The variables and the terminal test that decide colour for `stream`, read now.
ColourEnvironment colour_environment(OutputStream stream);

// Writes `text` to `stream`, styled when `colour` is on.
void write_styled(OutputStream stream, const StyledText& text, bool colour);

}  // namespace kelvo
