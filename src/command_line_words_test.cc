// How a word of the Windows command line, unpaired surrogates included,
// travels on into the parser's words, and how a word is shown.
#include "src/command_line_words.h"

#include <gtest/gtest.h>

#include "platform/utf16.h"
#include "platform/windows_command_line.h"

namespace {

TEST(Utf16ToWtf8, LoneSurrogatesAreNotValidTextAndShowAsOneReplacement) {
  std::u16string lone = u"x";
  lone += char16_t(0xDC00);
  lone += u"y";
  const std::string bytes = platform::utf16_to_wtf8(lone);
  EXPECT_FALSE(kelvo::word_is_valid_text(bytes));
  // Each unpaired surrogate is shown as one U+FFFD.
  EXPECT_EQ(kelvo::word_display_text(bytes, kelvo::WordEncoding::wtf8), "x\xEF\xBF\xBDy");
}

TEST(WindowsCommandLineWords, ReachTheParserAsWordsFromUtf16) {
  std::u16string line = u"\"C:\\Program Files\\kt.exe\" --table \"sales order\" x";
  line += char16_t(0xD800);
  const platform::ProcessWords words = platform::windows_command_line_words(line);

  // The parser reads them as words from UTF-16, with Windows paths.
  const kelvo::CommandLineWords parsed = kelvo::command_line_words(words, platform::PathStyle::windows);
  EXPECT_EQ(parsed.encoding, kelvo::WordEncoding::wtf8);
  EXPECT_EQ(kelvo::program_name(parsed, "kelvo-tools"), "kt.exe");
  EXPECT_EQ(kelvo::word_display_text(parsed.args[2], parsed.encoding), "x\xEF\xBF\xBD");
}

TEST(WordDisplayText, InvalidBytesFromArgvAreReplaced) {
  EXPECT_EQ(kelvo::word_display_text("ok", kelvo::WordEncoding::bytes), "ok");
  EXPECT_EQ(kelvo::word_display_text("a\xFF"
                                     "b",
                                     kelvo::WordEncoding::bytes),
            "a\xEF\xBF\xBD"
            "b");
}

}  // namespace
