#!/usr/bin/env python3
"""Writes the character tables behind unicode/text.cc from the Unicode Character Database.

These tables come out:

* the property table: one 32-bit word per run of code points that share every
  property the text helpers ask about. The run's first code point sits in the
  low 21 bits, the property bits above it; a run ends where the next begins.
* the emoji modifiers (skin tones), which show the emoji before them as a picture;
* the lower-case table: runs of code points whose full lower-case mapping is
  one character, the code point plus a constant, every code point or every
  second one, and a short list of the characters that lower-case to several
  characters;
* the few characters whose simple lower-case mapping is not the one those runs
  give (the full mapping gives them several characters, or keeps them).

Only the Python standard library is used, so the build needs nothing else.
"""

import argparse
import os
import sys

MAX_CP = 0x10FFFF

# Order fixes the numeric values; unicode/text.cc names them the same way.
GRAPHEME_CLASSES = [
    "Other", "CR", "LF", "Control", "Extend", "ZWJ", "Regional_Indicator", "Prepend",
    "SpacingMark", "L", "V", "T", "LV", "LVT",
]

CP_BITS = 21
GRAPHEME_SHIFT = CP_BITS          # 4 bits
WIDTH_SHIFT = CP_BITS + 4         # 2 bits: display columns 0, 1 or 2
EXT_PICT_BIT = 1 << (CP_BITS + 6)
EMOJI_BIT = 1 << (CP_BITS + 7)
CASED_BIT = 1 << (CP_BITS + 8)
CASE_IGNORABLE_BIT = 1 << (CP_BITS + 9)
WHITE_SPACE_BIT = 1 << (CP_BITS + 10)


class DataError(Exception):
    pass


def data_lines(path):
    """Yields the fields of each data line, comments and blank lines left out."""
    try:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.split("#", 1)[0].strip()
                if line:
                    yield number, [field.strip() for field in line.split(";")]
    except OSError as e:
        raise DataError(f"cannot read {path}: {e.strerror}") from e


def parse_range(text, path, number):
    try:
        if ".." in text:
            first, last = text.split("..")
            return int(first, 16), int(last, 16)
        cp = int(text, 16)
        return cp, cp
    except ValueError as e:
        raise DataError(f"{path}:{number}: bad code point field '{text}'") from e


def property_ranges(path, wanted):
    """Returns {value: [(first, last), ...]} for the property values named in `wanted`."""
    found = {name: [] for name in wanted}
    for number, fields in data_lines(path):
        if len(fields) < 2:
            raise DataError(f"{path}:{number}: expected a code point field and a property")
        if fields[1] in found:
            found[fields[1]].append(parse_range(fields[0], path, number))
    for name, ranges in found.items():
        if not ranges:
            raise DataError(f"{path}: no code point has the property {name}")
    return found


def read_unicode_data(path):
    """Returns (general category per code point, simple lower-case mapping dict)."""
    category = {}
    lower = {}
    range_start = None
    for number, fields in data_lines(path):
        if len(fields) < 14:
            raise DataError(f"{path}:{number}: expected 15 fields")
        cp = int(fields[0], 16)
        name, gc = fields[1], fields[2]
        if name.endswith(", First>"):
            range_start = cp
            continue
        if name.endswith(", Last>"):
            if range_start is None:
                raise DataError(f"{path}:{number}: range end without its start")
            for c in range(range_start, cp + 1):
                category[c] = gc
            range_start = None
            continue
        category[cp] = gc
        if fields[13]:
            lower[cp] = int(fields[13], 16)
    if not category:
        raise DataError(f"{path}: no characters found")
    return category, lower


def read_special_lower(path):
    """Returns the unconditional full lower-case mappings: {cp: [cp, ...]}."""
    special = {}
    for number, fields in data_lines(path):
        # Fields: code; lower; title; upper; (condition list;) and the line's trailing ";" gives an empty field.
        if len(fields) < 4:
            raise DataError(f"{path}:{number}: expected at least four fields")
        condition = fields[4] if len(fields) > 4 else ""
        if condition:
            continue  # language- and context-dependent mappings are handled in code or not at all
        cp = int(fields[0], 16)
        special[cp] = [int(c, 16) for c in fields[1].split()]
    return special


def fill(table, ranges, value):
    for first, last in ranges:
        for cp in range(first, last + 1):
            table[cp] = value


def build_properties(data_dir, category):
    def path(*parts):
        return os.path.join(data_dir, *parts)

    white_space = property_ranges(path("PropList.txt"), ["White_Space"])["White_Space"]
    core = property_ranges(path("DerivedCoreProperties.txt"), ["Cased", "Case_Ignorable"])
    grapheme = property_ranges(path("auxiliary", "GraphemeBreakProperty.txt"), GRAPHEME_CLASSES[1:])
    emoji = property_ranges(path("emoji", "emoji-data.txt"),
                            ["Emoji", "Emoji_Presentation", "Emoji_Modifier", "Extended_Pictographic"])

    east_asian = bytearray(MAX_CP + 1)  # 1 where the character is Wide or Fullwidth
    # Unlisted code points of these blocks and planes are Wide by the file's own rule.
    fill(east_asian, [(0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF),
                      (0x20000, 0x2FFFD), (0x30000, 0x3FFFD)], 1)
    eaw_path = path("EastAsianWidth.txt")
    seen_wide = False
    for number, fields in data_lines(eaw_path):
        if len(fields) < 2:
            raise DataError(f"{eaw_path}:{number}: expected a code point field and a width")
        first, last = parse_range(fields[0], eaw_path, number)
        wide = 1 if fields[1] in ("W", "F") else 0
        seen_wide = seen_wide or wide == 1
        for cp in range(first, last + 1):
            east_asian[cp] = wide
    if not seen_wide:
        raise DataError(f"{eaw_path}: no wide characters found")

    gcb = bytearray(MAX_CP + 1)
    for index, name in enumerate(GRAPHEME_CLASSES):
        if index:
            fill(gcb, grapheme[name], index)

    flags = [0] * (MAX_CP + 1)
    for ranges, bit in ((emoji["Extended_Pictographic"], EXT_PICT_BIT), (emoji["Emoji"], EMOJI_BIT),
                        (core["Cased"], CASED_BIT), (core["Case_Ignorable"], CASE_IGNORABLE_BIT),
                        (white_space, WHITE_SPACE_BIT)):
        for first, last in ranges:
            for cp in range(first, last + 1):
                flags[cp] |= bit

    emoji_presentation = bytearray(MAX_CP + 1)
    fill(emoji_presentation, emoji["Emoji_Presentation"], 1)

    zero_categories = {"Mn", "Me", "Cc", "Cf", "Zl", "Zp"}
    zero_grapheme = {GRAPHEME_CLASSES.index(n) for n in ("CR", "LF", "Control", "V", "T")}

    words = []
    previous = None
    for cp in range(MAX_CP + 1):
        if emoji_presentation[cp] or east_asian[cp]:
            width = 2
        elif cp == 0x00AD:
            width = 1  # the soft hyphen shows as a hyphen in terminals
        elif category.get(cp, "Cn") in zero_categories or gcb[cp] in zero_grapheme:
            width = 0  # marks, controls, format characters, conjoining vowels and finals
        else:
            width = 1
        value = flags[cp] | (gcb[cp] << GRAPHEME_SHIFT) | (width << WIDTH_SHIFT)
        if value != previous:
            words.append(value | cp)
            previous = value
    return words, emoji["Emoji_Modifier"]


def build_lower(data_dir, simple):
    """Returns the runs and the multi-character mappings of the full lower-case mapping,
    and {cp: lower} where the simple mapping differs from what the runs give."""
    special = read_special_lower(os.path.join(data_dir, "SpecialCasing.txt"))
    lower = dict(simple)  # becomes the full mapping's one-to-one part
    multi = {}
    for cp, mapped in special.items():
        if len(mapped) == 1:
            if mapped[0] == cp:
                lower.pop(cp, None)
            else:
                lower[cp] = mapped[0]
        elif len(mapped) > 1:
            multi[cp] = mapped
            lower.pop(cp, None)
    if any(len(m) > 3 for m in multi.values()):
        raise DataError("a lower-case mapping longer than three characters")

    # Runs of (first, last, delta, step): every step-th code point from first to last maps to itself plus delta.
    runs = []
    for cp in sorted(lower):
        delta = lower[cp] - cp
        if runs:
            first, last, run_delta, step = runs[-1]
            if run_delta == delta and (cp - last == step or (first == last and cp - last in (1, 2))):
                runs[-1] = (first, cp, delta, cp - last if first == last else step)
                continue
        runs.append((cp, cp, delta, 1))

    simple_only = {cp: simple.get(cp, cp) for cp in set(simple) | set(special)
                   if simple.get(cp, cp) != lower.get(cp, cp)}
    return runs, multi, simple_only


def write_source(out_path, words, modifiers, runs, multi, simple_only):
    lines = [
        "// Generated by unicode/gen_tables.py from the Unicode Character Database; do not edit.",
        '#include "unicode/tables.h"',
        "",
        "namespace unicode::tables {",
        "",
        f"const std::uint32_t kProperties[{len(words)}] = {{",
    ]
    for i in range(0, len(words), 8):
        lines.append("    " + " ".join(f"0x{w:08x}," for w in words[i:i + 8]))
    lines += [
        "};",
        f"const std::size_t kPropertiesSize = {len(words)};",
        "",
        f"const Range kEmojiModifiers[{len(modifiers)}] = {{",
        *(f"    {{0x{first:05x}, 0x{last:05x}}}," for first, last in sorted(modifiers)),
        "};",
        f"const std::size_t kEmojiModifiersSize = {len(modifiers)};",
        "",
        f"const LowerRun kLowerRuns[{len(runs)}] = {{",
    ]
    for first, last, delta, step in runs:
        lines.append(f"    {{0x{first:05x}, 0x{last:05x}, {delta}, {step}}},")
    lines += [
        "};",
        f"const std::size_t kLowerRunsSize = {len(runs)};",
        "",
        f"const LowerSpecial kLowerSpecial[{max(len(multi), 1)}] = {{",
    ]
    for cp in sorted(multi):
        chars = multi[cp] + [0] * (3 - len(multi[cp]))
        lines.append(f"    {{0x{cp:05x}, {{" + ", ".join(f"0x{c:05x}" for c in chars) + "}},")
    if not multi:
        lines.append("    {0, {0, 0, 0}},")
    lines += [
        "};",
        f"const std::size_t kLowerSpecialSize = {len(multi)};",
        "",
        f"const SimpleLower kSimpleLower[{max(len(simple_only), 1)}] = {{",
        *(f"    {{0x{cp:05x}, 0x{simple_only[cp]:05x}}}," for cp in sorted(simple_only)),
    ]
    if not simple_only:
        lines.append("    {0, 0},")
    lines += [
        "};",
        f"const std::size_t kSimpleLowerSize = {len(simple_only)};",
        "",
        "}  // namespace unicode::tables",
        "",
    ]
    text = "\n".join(lines)
    # Rewrite only on change so that a re-run does not force a rebuild.
    try:
        with open(out_path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data-dir", required=True, help="folder of the Unicode Character Database")
    parser.add_argument("--output", required=True, help="the C++ source to write")
    args = parser.parse_args()
    try:
        category, lower = read_unicode_data(os.path.join(args.data_dir, "UnicodeData.txt"))
        words, modifiers = build_properties(args.data_dir, category)
        runs, multi, simple_only = build_lower(args.data_dir, lower)
        write_source(args.output, words, modifiers, runs, multi, simple_only)
    except DataError as e:
        print(f"gen_tables.py: {e}", file=sys.stderr)
        return 1
    except OSError as e:
        print(f"gen_tables.py: cannot write {args.output}: {e.strerror}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
