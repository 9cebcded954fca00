// Character tables generated from the Unicode Character Database (see gen_tables.py).
// Internal to the text helpers; nothing outside unicode/ includes this header.
#pragma once

#include <cstddef>
#include <cstdint>

namespace unicode::tables {

// Each word: the first code point of a run in the low 21 bits, the run's properties above.
// A run lasts until the next word's code point; the words are sorted and start at U+0000.
inline constexpr int kCodePointBits = 21;
inline constexpr std::uint32_t kCodePointMask = (1u << kCodePointBits) - 1;
inline constexpr int kGraphemeShift = kCodePointBits;   // 4 bits, values of GraphemeClass
inline constexpr int kWidthShift = kCodePointBits + 4;  // 2 bits, display columns 0..2
inline constexpr std::uint32_t kExtendedPictographic = 1u << (kCodePointBits + 6);
inline constexpr std::uint32_t kEmoji = 1u << (kCodePointBits + 7);
inline constexpr std::uint32_t kCased = 1u << (kCodePointBits + 8);
inline constexpr std::uint32_t kCaseIgnorable = 1u << (kCodePointBits + 9);
inline constexpr std::uint32_t kWhiteSpace = 1u << (kCodePointBits + 10);

// Same order as GRAPHEME_CLASSES in gen_tables.py.
enum class GraphemeClass : std::uint8_t {
  kOther,
  kCR,
  kLF,
  kControl,
  kExtend,
  kZWJ,
  kRegionalIndicator,
  kPrepend,
  kSpacingMark,
  kL,
  kV,
  kT,
  kLV,
  kLVT,
};

extern const std::uint32_t kProperties[];
extern const std::size_t kPropertiesSize;

struct Range {
  char32_t first;
  char32_t last;
};

// Emoji modifiers (skin tones): an emoji followed by one is shown as a picture.
extern const Range kEmojiModifiers[];
extern const std::size_t kEmojiModifiersSize;

// Every `step`-th code point from `first` to `last` lower-cases to itself plus `delta`.
struct LowerRun {
  char32_t first;
  char32_t last;
  std::int32_t delta;
  std::uint8_t step;
};
extern const LowerRun kLowerRuns[];
extern const std::size_t kLowerRunsSize;

// Characters whose lower-case form is several characters (unused slots hold 0).
struct LowerSpecial {
  char32_t code_point;
  char32_t lower[3];
};
extern const LowerSpecial kLowerSpecial[];
extern const std::size_t kLowerSpecialSize;

// Characters whose simple lower-case mapping is not the one kLowerRuns gives them
// (the full mapping gives them several characters, or keeps them as they are).
struct SimpleLower {
  char32_t code_point;
  char32_t lower;
};
extern const SimpleLower kSimpleLower[];
extern const std::size_t kSimpleLowerSize;

}  // namespace unicode::tables
