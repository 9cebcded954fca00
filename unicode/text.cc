/*
 * Implements the UTF-8 text helpers on top of one lenient decoder and a table of packed character
 * properties. decode reads one character at a time and, on ill-formed bytes, reports a replacement
 * character together with how many bytes to skip; trimming, lower-casing, validation, replacement,
 * code-point listing and grapheme clustering all move through text by that length. properties
 * finds the run holding a code point by binary search, keeping ASCII answers in a table built on
 * first use. to_lower carries a cased-before flag from one character to the next to choose the
 * Greek final sigma. display_width combines next_grapheme_end and grapheme_width into a column
 * count.
 */
#include "unicode/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "unicode/tables.h"

namespace unicode {
namespace {

using tables::GraphemeClass;

// Capital sigma lower-cases to one of two letters depending on its neighbours, so it is handled
// before any table lookup.
constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kSmallSigma = 0x03C3;
constexpr char32_t kFinalSigma = 0x03C2;
// Follows an emoji to ask that it be shown as a picture; grapheme_width widens such clusters.
constexpr char32_t kEmojiPresentationSelector = 0xFE0F;

using Decoded = DecodedChar;

// Decodes the character at `pos` (pos < text.size()). Ill-formed input yields the longest
// prefix that could still have begun a well-formed sequence, so that each such prefix is
// replaced once and the bytes after it are read afresh.
Decoded decode(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t trailing;
  char32_t code_point;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the next byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    trailing = 1;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trailing = 2;
    code_point = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trailing = 3;
    code_point = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // overlong below U+10000
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    // A stray or impossible lead byte is replaced on its own and consumes one byte.
    return {kReplacementCharacter, 1, false};
  }
  for (std::size_t i = 1; i <= trailing; ++i) {
    // Reports the bytes read so far as the invalid length. For "a\xe2\x82z", decoding at offset 1
    // rejects 'z' at i = 2 and returns length 2, so E2 82 becomes one U+FFFD and "z" is decoded
    // next.
    if (pos + i >= text.size()) return {kReplacementCharacter, i, false};
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (byte < low || byte > high) return {kReplacementCharacter, i, false};
    // Only the first continuation byte has a narrowed range.
    low = 0x80;
    high = 0xBF;
    code_point = (code_point << 6) | (byte & 0x3F);
  }
  return {code_point, trailing + 1, true};
}

std::uint32_t search_properties(char32_t cp) {
  const std::uint32_t* begin = tables::kProperties;
  const std::uint32_t* end = begin + tables::kPropertiesSize;
  // upper_bound gives the first run starting after cp, and the word before it is the run that
  // holds cp. With runs starting at 0x00, 0x20 and 0x21, cp 0x20 lands on the second word.
  const std::uint32_t* run = std::upper_bound(
      begin, end, cp, [](char32_t value, std::uint32_t word) { return value < (word & tables::kCodePointMask); });
  return *(run - 1);  // the first word is U+0000, so `run` is never `begin`
}

// Most text is ASCII: keep its properties at hand instead of searching for them.
const std::array<std::uint32_t, 128>& ascii_properties() {
  // Built once, on the first call, from the same search that serves every other code point.
  static const std::array<std::uint32_t, 128> table = [] {
    std::array<std::uint32_t, 128> t{};
    for (char32_t cp = 0; cp < 128; ++cp) t[cp] = search_properties(cp);
    return t;
  }();
  return table;
}

std::uint32_t properties(char32_t cp) { return cp < 128 ? ascii_properties()[cp] : search_properties(cp); }

GraphemeClass grapheme_class(std::uint32_t props) {
  // Bits 21..24 of a word hold the grapheme class and bits 25..26 the display width.
  return static_cast<GraphemeClass>((props >> tables::kGraphemeShift) & 0xF);
}

std::size_t char_width(std::uint32_t props) { return (props >> tables::kWidthShift) & 0x3; }

// The one-to-one part of the full mapping.
char32_t run_lower(char32_t cp) {
  const tables::LowerRun* begin = tables::kLowerRuns;
  const tables::LowerRun* end = begin + tables::kLowerRunsSize;
  const tables::LowerRun* run =
      std::upper_bound(begin, end, cp, [](char32_t value, const tables::LowerRun& r) { return value < r.first; });
  if (run == begin) return cp;
  --run;
  // cp lies between runs, or off the run's stride. In a run from 0x100 with step 2, 0x102 is
  // lowered and 0x103 is kept.
  if (cp > run->last || (cp - run->first) % run->step != 0) return cp;
  return static_cast<char32_t>(static_cast<std::int32_t>(cp) + run->delta);
}

char32_t simple_lower(char32_t cp) {
  // The exception list is searched first, so it overrides whatever the runs would give.
  for (std::size_t i = 0; i < tables::kSimpleLowerSize; ++i)
    if (tables::kSimpleLower[i].code_point == cp) return tables::kSimpleLower[i].lower;
  return run_lower(cp);
}

const tables::LowerSpecial* special_lower(char32_t cp) {
  for (std::size_t i = 0; i < tables::kLowerSpecialSize; ++i)
    if (tables::kLowerSpecial[i].code_point == cp) return &tables::kLowerSpecial[i];
  // Null means the character lowers to a single character, found through the runs.
  return nullptr;
}

// True when, skipping case-ignorable characters from `pos` on, the next character is cased.
bool cased_follows(std::string_view text, std::size_t pos) {
  while (pos < text.size()) {
    const Decoded d = decode(text, pos);
    // An invalid byte ends the search, counting as not cased.
    if (!d.valid) return false;
    const std::uint32_t props = properties(d.code_point);
    if (!(props & tables::kCaseIgnorable)) return (props & tables::kCased) != 0;
    pos += d.length;
  }
  return false;
}

bool is_emoji_modifier(char32_t cp) {
  for (std::size_t i = 0; i < tables::kEmojiModifiersSize; ++i)
    if (cp >= tables::kEmojiModifiers[i].first && cp <= tables::kEmojiModifiers[i].last) return true;
  return false;
}

bool is_hangul_l_joiner(GraphemeClass next) {
  return next == GraphemeClass::kL || next == GraphemeClass::kV || next == GraphemeClass::kLV ||
         next == GraphemeClass::kLVT;
}

bool is_control_like(GraphemeClass c) {
  return c == GraphemeClass::kControl || c == GraphemeClass::kCR || c == GraphemeClass::kLF;
}

}  // namespace

// Values past U+10FFFF are never white space, whatever run the search would land on.
bool is_white_space(char32_t cp) { return cp <= 0x10FFFF && (properties(cp) & tables::kWhiteSpace) != 0; }

// Splits on '\n' only, so a '\r' stays at the end of its line. "a\nb\n" gives "a", "b" and "", and
// empty text gives one empty line.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

// Returns a view into the caller's text. An invalid byte counts as not white space, so trimming
// stops there.
std::string_view trim(std::string_view text) {
  while (!text.empty()) {
    const Decoded d = decode(text, 0);
    if (!d.valid || !is_white_space(d.code_point)) break;
    text.remove_prefix(d.length);
  }
  while (!text.empty()) {
    // Step back to the last lead byte, then make sure it decodes to exactly the tail.
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const Decoded d = decode(text, start);
    // For a trailing "\xe2\x80", start steps back to the E2, which decodes as invalid with length
    // 2, so trimming stops.
    if (!d.valid || start + d.length != text.size() || !is_white_space(d.code_point)) break;
    text.remove_suffix(d.length);
  }
  return text;
}

// Invalid bytes are copied unchanged: lower-casing must not lose what the caller gave, and the
// callers compare the result byte for byte. They count as neither cased nor case-ignorable.
std::string to_lower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool cased_before = false;  // a cased letter precedes, with only case-ignorable characters since
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      const std::uint32_t props = ascii_properties()[byte];
      // ASCII needs no decoding: only 'A'..'Z' change, and the cached properties still update the
      // sigma context.
      out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
      // A case-ignorable character leaves cased_before as it was.
      if (!(props & tables::kCaseIgnorable)) cased_before = (props & tables::kCased) != 0;
      ++pos;
      continue;
    }
    const Decoded d = decode(text, pos);
    if (!d.valid) {
      out.append(text.substr(pos, d.length));
      // An invalid sequence breaks the context, so a sigma after it is never final.
      cased_before = false;
      pos += d.length;
      continue;
    }
    const char32_t cp = d.code_point;
    if (cp == kCapitalSigma) {
      // The sigma is final only after a cased letter and with no cased letter following. In "ΟΔΟΣ"
      // the last Σ becomes ς, while the first Σ of "ΣΑ" becomes σ.
      const bool final = cased_before && !cased_follows(text, pos + d.length);
      append_utf8(out, final ? kFinalSigma : kSmallSigma);
    } else if (const tables::LowerSpecial* special = special_lower(cp)) {
      for (char32_t c : special->lower)
        if (c != 0) append_utf8(out, c);
    } else {
      append_utf8(out, run_lower(cp));
    }
    // The context uses the properties of the original character, not of its lower-case form.
    const std::uint32_t props = properties(cp);
    if (!(props & tables::kCaseIgnorable)) cased_before = (props & tables::kCased) != 0;
    pos += d.length;
  }
  return out;
}

// Maps one character to one character, with no sigma context or multi-character forms. Invalid
// bytes are copied unchanged.
std::string to_lower_simple(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
      ++pos;
      continue;
    }
    const Decoded d = decode(text, pos);
    if (d.valid) {
      append_utf8(out, simple_lower(d.code_point));
    } else {
      out.append(text.substr(pos, d.length));
    }
    pos += d.length;
  }
  return out;
}

// Only ASCII letters fold; bytes at or above 0x80 must match exactly.
bool ascii_iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool is_valid_utf8(std::string_view bytes) { return first_invalid_utf8(bytes) == std::string_view::npos; }

// Returns the offset where the first ill-formed sequence starts, or npos when all of it is well
// formed.
std::size_t first_invalid_utf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const Decoded d = decode(bytes, pos);
    if (!d.valid) return pos;
    pos += d.length;
  }
  return std::string_view::npos;
}

// Each invalid subpart becomes one U+FFFD. Reserving the byte count is enough, since every
// character takes at least one byte.
std::u32string code_points(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Decoded d = decode(text, pos);
    out.push_back(d.code_point);
    pos += d.length;
  }
  return out;
}

// Valid runs are copied in one piece when an invalid subpart ends them, so "a\xe2\x82z" gives "a",
// U+FFFD, "z".
std::string replace_invalid_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t copied = 0;  // bytes before this offset are already in `out`
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const Decoded d = decode(bytes, pos);
    if (!d.valid) {
      out.append(bytes.substr(copied, pos - copied));
      out.append(kReplacementUtf8);
      copied = pos + d.length;
    }
    pos += d.length;
  }
  // Copies whatever follows the last replacement, or the whole input if there was none.
  out.append(bytes.substr(copied));
  return out;
}

// Extended grapheme clusters. Invalid bytes count as U+FFFD, one per maximal invalid subpart.
std::size_t next_grapheme_end(std::string_view text, std::size_t pos) {
  // At or past the end, the end itself is the boundary.
  if (pos >= text.size()) return text.size();
  Decoded d = decode(text, pos);
  std::uint32_t props = properties(d.code_point);
  GraphemeClass previous = grapheme_class(props);
  bool pictographic = (props & tables::kExtendedPictographic) != 0;  // pictograph, then only extenders
  bool joiner_after_pictographic = false;                            // ... and then a zero-width joiner
  // Counts consecutive regional indicators, so they pair into flags.
  std::size_t regional_indicators = previous == GraphemeClass::kRegionalIndicator ? 1 : 0;
  std::size_t end = pos + d.length;
  while (end < text.size()) {
    d = decode(text, end);
    props = properties(d.code_point);
    const GraphemeClass next = grapheme_class(props);
    bool joined;
    // CR LF stays together, and any other control, CR or LF breaks on both sides.
    if (previous == GraphemeClass::kCR && next == GraphemeClass::kLF) {
      joined = true;
    } else if (is_control_like(previous) || is_control_like(next)) {
      joined = false;
    } else if (previous == GraphemeClass::kL && is_hangul_l_joiner(next)) {
      joined = true;
    } else if ((previous == GraphemeClass::kLV || previous == GraphemeClass::kV) &&
               (next == GraphemeClass::kV || next == GraphemeClass::kT)) {
      joined = true;
    } else if ((previous == GraphemeClass::kLVT || previous == GraphemeClass::kT) && next == GraphemeClass::kT) {
      joined = true;
    } else if (next == GraphemeClass::kExtend || next == GraphemeClass::kZWJ || next == GraphemeClass::kSpacingMark ||
               previous == GraphemeClass::kPrepend) {
      // Extenders, joiners and spacing marks attach to what precedes them, and a prepend character
      // attaches to what follows it.
      joined = true;
    } else if (previous == GraphemeClass::kZWJ && joiner_after_pictographic &&
               (props & tables::kExtendedPictographic)) {
      // Joins a pictograph after a zero-width joiner only when a pictograph and its extenders came
      // before that joiner.
      joined = true;
    } else if (previous == GraphemeClass::kRegionalIndicator && next == GraphemeClass::kRegionalIndicator) {
      // An odd count before this indicator means it completes a pair. With three indicators the
      // second joins (count 1), and the third breaks (count 2).
      joined = regional_indicators % 2 == 1;
    } else {
      joined = false;
    }
    if (!joined) break;
    // The joiner flag is set only by a joiner that follows a pictograph with extenders.
    joiner_after_pictographic = next == GraphemeClass::kZWJ && pictographic;
    // Pictographic state survives Extend characters only.
    pictographic = (props & tables::kExtendedPictographic) || (pictographic && next == GraphemeClass::kExtend);
    regional_indicators = next == GraphemeClass::kRegionalIndicator ? regional_indicators + 1 : 0;
    previous = next;
    end += d.length;
  }
  return end;
}

// The first character decides. An emoji that is text by default takes two columns when shown as a
// picture: asked for with U+FE0F, or implied by a skin-tone modifier.
std::size_t grapheme_width(std::string_view cluster) {
  if (cluster.empty()) return 0;
  const Decoded first = decode(cluster, 0);
  const std::uint32_t props = properties(first.code_point);
  std::size_t width = char_width(props);
  // Only a one-column emoji followed by more text can widen. Clusters that are two columns by
  // default stay at 2.
  if (width == 1 && (props & tables::kEmoji) && first.length < cluster.size()) {
    const Decoded second = decode(cluster, first.length);
    // U+FE0F or a skin-tone modifier as the second character makes the cluster two columns.
    if (second.code_point == kEmojiPresentationSelector || is_emoji_modifier(second.code_point)) width = 2;
  }
  return width;
}

std::size_t display_width(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    // Printable ASCII followed by ASCII (or the end) is a whole cluster one column wide.
    if (byte >= 0x20 && byte < 0x7F && (pos + 1 == text.size() || static_cast<unsigned char>(text[pos + 1]) < 0x80)) {
      ++width;
      ++pos;
      continue;
    }
    // Anything else is measured as a whole cluster, so combining marks add nothing beyond the
    // first character's width.
    const std::size_t end = next_grapheme_end(text, pos);
    width += grapheme_width(text.substr(pos, end - pos));
    pos = end;
  }
  return width;
}

// Writes one to four bytes by the size of cp. 0x20AC gives E2 82 AC.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Exposes the internal decoder, with the same precondition that pos is below text.size().
DecodedChar decode_utf8(std::string_view text, std::size_t pos) { return decode(text, pos); }

}  // namespace unicode
