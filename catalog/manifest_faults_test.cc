// Every fault of the manifest reader with its exact text, line and column.
// Columns count the bytes of the line up to the reader's place: for syntax
// faults the byte where the fault was seen (or the end of the text), for shape
// faults the last byte taken.
#include <gtest/gtest.h>

#include <string>

#include "catalog/manifest_reader.h"

namespace {

// One parameterized case: the whole text handed to parse_manifest and the single message it must
// fail with. The instantiation lambdas turn `name` into the test name, and PrintTo shows it when a
// case fails.
struct FaultCase {
  // Becomes the last part of the test name, so googletest requires it to be non-empty, made only
  // of letters, digits and underscores, and unique within its instantiation. For example,
  // "EmptyObject" runs as Shape/ManifestFaults.ReportsTextLineAndColumn/EmptyObject.
  std::string name;
  // Passed to the reader byte for byte. It may be cut short, may break UTF-8 on purpose (as in
  // "\xFF"), or may carry raw tabs and line feeds, so positions depend on every byte in it.
  std::string text;
  std::string message;
};

// googletest finds this overload by argument-dependent lookup, because FaultCase lives in the same
// unnamed namespace. A failing case is then printed as its name rather than as a byte dump of the
// struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// A valid catalog head on line 1; the templates list opens on line 2 and
// `body` starts on line 3.
std::string with_templates(const std::string& body) {
  return R"j({"version":"1","generated_at":"d","domains":[],"categories":[],"patterns":[],"sections":[],)j"
         "\n\"templates\":[\n" +
         body + "\n]}";
}

// The same text cut after `body`.
std::string templates_opened_with(const std::string& body) {
  // Builds the full text first so that the cut below only has to remove the known suffix.
  std::string text = with_templates(body);
  return text.substr(0, text.size() - 3);
}

// A template whose members up to primary_table stand on one line and whose
// last members, `last`, stand on the next line before the closing brace.
std::string template_with(const std::string& last) {
  return R"j({"name":"n","file":"f","category":"c","pattern":"p","section":"s","domains":[],"description":"d","tables":[],"primary_table":"t",)j"
         "\n" +
         last + "}";
}

// A complete catalog on one line: all seven top-level members, each list empty. It is 106 bytes,
// so in " x" the x is byte 108 of the line, the byte counted by the trailing-characters fault.
const std::string kValid =
    R"j({"version":"1","generated_at":"d","domains":[],"categories":[],"patterns":[],"sections":[],"templates":[]})j";

// Its single test runs every case; the two instantiations, Shape and Syntax, prefix the test
// names.
class ManifestFaults : public ::testing::TestWithParam<FaultCase> {};

// Each case must fail, with nothing but the expected message.
TEST_P(ManifestFaults, ReportsTextLineAndColumn) {
  // The reference stays valid for the whole test, since googletest owns the parameter values.
  const FaultCase& c = GetParam();
  // The text goes through the public entry point, so each position is checked as a user would see
  // it in the message.
  auto result = catalog::parse_manifest(c.text);
  // ASSERT stops the case here, so error() is only read on a result that failed. The streamed text
  // tells a wrongly accepted manifest apart from a wrong message.
  ASSERT_FALSE(result.ok()) << "read without fault";
  // Exact equality covers the fault text, the line and the column together, so moving a placement
  // by one byte fails the case.
  EXPECT_EQ(result.error().message, c.message);
  // Each fault from the reader must arrive as one flat message, with no nested causes.
  EXPECT_TRUE(result.error().causes.empty());
}

// Shape faults: missing, duplicate, wrong type, wrong length.
INSTANTIATE_TEST_SUITE_P(
    Shape, ManifestFaults,
    ::testing::Values(
        FaultCase{"EmptyObject", "{}", "missing field `version` at line 1 column 2"},
        FaultCase{"MissingVersion", R"j({"generated_at":"x"})j", "missing field `version` at line 1 column 20"},
        FaultCase{"MissingPlaceIsClosingBraceOnLaterLine", "{\"version\":\"1\",\n \"generated_at\":\"d\"\n}",
                  "missing field `domains` at line 3 column 1"},
        FaultCase{"CaseDifferentKeyIsSkipped", R"j({"Version":"1"})j", "missing field `version` at line 1 column 15"},
        FaultCase{"DuplicateBeforeValueIsRead", R"j({"version":"1","version":5})j",
                  "duplicate field `version` at line 1 column 24"},
        FaultCase{"DuplicateEqualValues", R"j({"version":"1","version":"1"})j",
                  "duplicate field `version` at line 1 column 24"},
        FaultCase{"DuplicatePlaceAfterWhitespace", "{\"version\":\"1\",\"version\"\n  :\"2\"}",
                  "duplicate field `version` at line 1 column 24"},
        FaultCase{"DuplicateBeforeClosingBrace", R"j({"version":"1","version"})j",
                  "duplicate field `version` at line 1 column 24"},
        FaultCase{"DuplicateAtEndOfText", R"j({"version":"1","version")j",
                  "duplicate field `version` at line 1 column 24"},
        FaultCase{
            "TemplateNameKeyCaseDiffers",
            with_templates(
                R"j({"Name":"n","file":"f","category":"c","pattern":"p","section":"s","domains":[],"description":"d","tables":[],"primary_table":"t","references":[]})j"),
            "missing field `name` at line 3 column 145"},
        FaultCase{"MissingFieldOrderNameBeforeReferences", with_templates(R"j({"file":"f"})j"),
                  "missing field `name` at line 3 column 12"},
        FaultCase{"MissingReferences", with_templates(template_with(R"j("kelvo_files":[])j")),
                  "missing field `references` at line 4 column 17"},
        FaultCase{"DuplicateTemplateName", with_templates(template_with(R"j("references":[],"name":"n")j")),
                  "duplicate field `name` at line 4 column 22"},
        FaultCase{"DuplicateKelvoFiles",
                  with_templates(template_with(R"j("kelvo_files":[],"references":[],"kelvo_files":[])j")),
                  "duplicate field `kelvo_files` at line 4 column 46"},

        FaultCase{"IntegerForText", R"j({"version":1})j",
                  "invalid type: integer `1`, expected a string at line 1 column 12"},
        FaultCase{"NegativeIntegerForText", R"j({"version":-1})j",
                  "invalid type: integer `-1`, expected a string at line 1 column 13"},
        FaultCase{"FloatForText", R"j({"version":1.5})j",
                  "invalid type: floating point `1.5`, expected a string at line 1 column 14"},
        FaultCase{"ExponentFloatForText", R"j({"version":1e2})j",
                  "invalid type: floating point `100.0`, expected a string at line 1 column 14"},
        FaultCase{"MinusZeroIsFloat", R"j({"version":-0})j",
                  "invalid type: floating point `-0.0`, expected a string at line 1 column 13"},
        FaultCase{"LargestUnsigned", R"j({"version":18446744073709551615})j",
                  "invalid type: integer `18446744073709551615`, expected a string at line 1 column 31"},
        FaultCase{"BeyondUnsignedIsFloat", R"j({"version":18446744073709551616})j",
                  "invalid type: floating point `1.8446744073709552e19`, expected a string at line 1 column 31"},
        FaultCase{"SmallestSigned", R"j({"version":-9223372036854775808})j",
                  "invalid type: integer `-9223372036854775808`, expected a string at line 1 column 31"},
        FaultCase{"BelowSignedIsFloat", R"j({"version":-9223372036854775809})j",
                  "invalid type: floating point `-9.223372036854776e18`, expected a string at line 1 column 31"},
        FaultCase{"TinyFloat", R"j({"version":0.000001})j",
                  "invalid type: floating point `1e-6`, expected a string at line 1 column 19"},
        FaultCase{"SmallFloat", R"j({"version":0.00001})j",
                  "invalid type: floating point `0.00001`, expected a string at line 1 column 18"},
        FaultCase{"LargeFloat", R"j({"version":1.5e300})j",
                  "invalid type: floating point `1.5e300`, expected a string at line 1 column 18"},
        FaultCase{"SixteenDigitFloat", R"j({"version":1e15})j",
                  "invalid type: floating point `1000000000000000.0`, expected a string at line 1 column 15"},
        FaultCase{"SeventeenDigitFloat", R"j({"version":1e16})j",
                  "invalid type: floating point `1e16`, expected a string at line 1 column 15"},
        FaultCase{"UnderflowIsZero", R"j({"version":1e-400})j",
                  "invalid type: floating point `0.0`, expected a string at line 1 column 17"},
        // The nearest double of the decimal text, in its shortest round-trip form.
        FaultCase{"NearestDoubleOfSmallPower", R"j({"version":1e-30})j",
                  "invalid type: floating point `1e-30`, expected a string at line 1 column 16"},
        FaultCase{"NearestDoubleWithExponent", R"j({"version":8776e25})j",
                  "invalid type: floating point `8.776e28`, expected a string at line 1 column 18"},
        FaultCase{"NearestDoubleOfSeventeenDigits", R"j({"version":3.9854482398951403})j",
                  "invalid type: floating point `3.9854482398951405`, expected a string at line 1 column 29"},
        FaultCase{"NearestDoubleRoundsToEven", R"j({"version":9007199254740993.0})j",
                  "invalid type: floating point `9007199254740992.0`, expected a string at line 1 column 29"},
        FaultCase{"NearestDoubleOfLongFraction",
                  R"j({"version":-0.1000000000000000055511151231257827021181583404541015625})j",
                  "invalid type: floating point `-0.1`, expected a string at line 1 column 69"},
        FaultCase{"LargestDouble", R"j({"version":1.7976931348623158e308})j",
                  "invalid type: floating point `1.7976931348623157e308`, expected a string at line 1 column 33"},
        FaultCase{"SmallestSubnormal", R"j({"version":2.4703282292062328e-324})j",
                  "invalid type: floating point `5e-324`, expected a string at line 1 column 34"},
        FaultCase{"BelowHalfTheSmallestSubnormalIsZero", R"j({"version":-2.4703282292062327e-324})j",
                  "invalid type: floating point `-0.0`, expected a string at line 1 column 35"},
        FaultCase{"ZeroWithHugeExponent", R"j({"version":0.0e99999999999})j",
                  "invalid type: floating point `0.0`, expected a string at line 1 column 26"},
        FaultCase{"TrueForText", R"j({"version":true})j",
                  "invalid type: boolean `true`, expected a string at line 1 column 15"},
        FaultCase{"FalseForText", R"j({"version":false})j",
                  "invalid type: boolean `false`, expected a string at line 1 column 16"},
        FaultCase{"NullForText", R"j({"version":null})j", "invalid type: null, expected a string at line 1 column 15"},
        FaultCase{"ArrayForTextPlaceBeforeBracket", "{\"version\":\n  [1]}",
                  "invalid type: sequence, expected a string at line 2 column 2"},
        FaultCase{"ObjectForText", R"j({"version":{}})j", "invalid type: map, expected a string at line 1 column 11"},
        FaultCase{"StringForList", R"j({"version":"1","domains":"x"})j",
                  "invalid type: string \"x\", expected a sequence at line 1 column 28"},
        FaultCase{"FoundStringIsEscaped", R"j({"version":"1","domains":"a\"b\\c\nd\u0001"})j",
                  R"j(invalid type: string "a\"b\\c\nd\u{1}", expected a sequence at line 1 column 43)j"},
        FaultCase{"FoundStringControlsAndNonAscii", R"j({"version":"1","domains":"\u0000\t\r\u007f\u0085'é/"})j",
                  R"j(invalid type: string "\0\t\r\u{7f}\u{85}'é/", expected a sequence at line 1 column 53)j"},
        FaultCase{"NullForKelvoFiles", with_templates(template_with(R"j("kelvo_files":null,"references":[])j")),
                  "invalid type: null, expected a sequence at line 4 column 18"},
        FaultCase{"IntegerInListOfTexts", with_templates(template_with(R"j("references":[],"kelvo_files":[1])j")),
                  "invalid type: integer `1`, expected a string at line 4 column 32"},
        FaultCase{"StringWhereTemplateExpected", with_templates(R"j("sales_order")j"),
                  "invalid type: string \"sales_order\", expected struct Template at line 3 column 13"},
        FaultCase{"NumberWhereTemplateExpected", with_templates("5"),
                  "invalid type: integer `5`, expected struct Template at line 3 column 1"},
        FaultCase{"StringWhereDomainExpected", R"j({"version":"1","generated_at":"d","domains":[true]})j",
                  "invalid type: boolean `true`, expected struct Domain at line 1 column 49"},
        FaultCase{"TopLevelNotARecord", "5", "invalid type: integer `5`, expected struct Catalog at line 1 column 1"},

        FaultCase{"EmptyTemplateArray", with_templates("[]"),
                  "invalid length 0, expected struct Template with 11 elements at line 3 column 2"},
        FaultCase{"TemplateArrayOfEight", with_templates(R"j(["n","f","c","p","s",[],"d",[]])j"),
                  "invalid length 8, expected struct Template with 11 elements at line 3 column 31"},
        FaultCase{"TemplateArrayOfNine", with_templates(R"j(["n","f","c","p","s",[],"d",[],"t"])j"),
                  "invalid length 10, expected struct Template with 11 elements at line 3 column 35"},
        FaultCase{"TemplateArrayOfTen", with_templates(R"j(["n","f","c","p","s",[],"d",[],"t",[]])j"),
                  "invalid length 10, expected struct Template with 11 elements at line 3 column 38"},
        FaultCase{"TemplateArrayOfTwelve", with_templates(R"j(["n","f","c","p","s",[],"d",[],"t",[],[],"x"])j"),
                  "trailing characters at line 3 column 42"},
        FaultCase{"TemplateArrayTrailingComma", with_templates(R"j(["n","f","c","p","s",[],"d",[],"t",[],[],])j"),
                  "trailing comma at line 3 column 42"},
        FaultCase{"TemplateArrayCommaThenEnd", templates_opened_with(R"j(["n","f","c","p","s",[],"d",[],"t",[],[],)j"),
                  "EOF while parsing a value at line 3 column 41"},
        FaultCase{"DomainArrayCommaThenWhitespaceAndEnd",
                  R"j({"version":"1","generated_at":"d","domains":[["a","b","c", )j"
                  "\n",
                  "EOF while parsing a value at line 2 column 0"},
        FaultCase{"DomainArrayNeitherCommaNorBracket",
                  R"j({"version":"1","generated_at":"d","domains":[["a","b","c" "d"]]})j",
                  "expected `,` or `]` at line 1 column 59"},
        FaultCase{"DomainArrayClosedByBrace", R"j({"version":"1","generated_at":"d","domains":[["a","b","c"}]})j",
                  "expected `,` or `]` at line 1 column 58"},
        FaultCase{"ReferenceOfOneValue", with_templates(template_with(R"j("references":[["a"]])j")),
                  "invalid length 1, expected struct Reference with 2 elements at line 4 column 19"},
        FaultCase{"DomainArrayOfTwo", R"j({"version":"1","generated_at":"d","domains":[["a", "b" ]]})j",
                  "invalid length 2, expected struct Domain with 3 elements at line 1 column 56"},
        FaultCase{"TopLevelEmptyArray", "[]",
                  "invalid length 0, expected struct Catalog with 7 elements at line 1 column 2"}),
    [](const auto& info) { return info.param.name; });

// Syntax faults, in read values and in skipped ones.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ManifestFaults,
    ::testing::Values(
        FaultCase{"EmptyText", "", "EOF while parsing a value at line 1 column 0"},
        FaultCase{"OnlyWhitespace", "  \n ", "EOF while parsing a value at line 2 column 1"},
        FaultCase{"EofAfterOpeningBrace", "{", "EOF while parsing an object at line 1 column 1"},
        FaultCase{"EofAfterKey", R"j({"version")j", "EOF while parsing an object at line 1 column 10"},
        FaultCase{"EofAfterColon", R"j({"version":)j", "EOF while parsing a value at line 1 column 11"},
        FaultCase{"EofAfterMember", R"j({"version":"1")j", "EOF while parsing an object at line 1 column 14"},
        FaultCase{"EofAfterComma", "{\"version\":\"1\",\n", "EOF while parsing a value at line 2 column 0"},
        FaultCase{"EofInString", R"j({"version":"1)j", "EOF while parsing a string at line 1 column 13"},
        FaultCase{"EofInEscape", R"j({"version":"\)j", "EOF while parsing a string at line 1 column 13"},
        FaultCase{"EofAfterOpeningBracket", R"j({"version":"1","generated_at":"d","domains":[)j",
                  "EOF while parsing a list at line 1 column 45"},
        FaultCase{"EofAfterElement",
                  R"j({"version":"1","generated_at":"d","domains":[{"code":"a","name":"b","group":"c"})j",
                  "EOF while parsing a list at line 1 column 80"},
        FaultCase{"EofAfterElementComma",
                  R"j({"version":"1","generated_at":"d","domains":[{"code":"a","name":"b","group":"c"},)j",
                  "EOF while parsing a value at line 1 column 81"},
        FaultCase{"EofInRecord", R"j({"version":"1","generated_at":"d","domains":[{"code":"a")j",
                  "EOF while parsing an object at line 1 column 56"},
        FaultCase{"EofInIdent", R"j({"version":nul)j", "EOF while parsing a value at line 1 column 14"},
        FaultCase{"EofAfterMinus", R"j({"version":-)j", "EOF while parsing a value at line 1 column 12"},
        FaultCase{"EofAfterPoint", R"j({"version":1.)j", "EOF while parsing a value at line 1 column 13"},
        FaultCase{"EofAfterExponent", R"j({"version":1e)j", "EOF while parsing a value at line 1 column 13"},

        FaultCase{"MissingColon", R"j({"version" "1"})j", "expected `:` at line 1 column 12"},
        FaultCase{"MissingColonAfterUnknownKey", R"j({"x" 1})j", "expected `:` at line 1 column 6"},
        FaultCase{"MissingCommaBetweenMembers", R"j({"version":"1" "x"})j", "expected `,` or `}` at line 1 column 16"},
        FaultCase{"MissingCommaBetweenElements",
                  with_templates(template_with(R"j("references":[],"kelvo_files":["a" "b"])j")),
                  "expected `,` or `]` at line 4 column 36"},
        FaultCase{"KeyNotAString", R"j({5:1})j", "key must be a string at line 1 column 2"},
        FaultCase{"CommaFirstInObject", R"j({,})j", "key must be a string at line 1 column 2"},
        FaultCase{"TrailingCommaInCatalog", R"j({"version":"1",})j", "trailing comma at line 1 column 16"},
        FaultCase{"TrailingCommaInTemplatesList", with_templates(template_with(R"j("references":[])j") + ","),
                  "trailing comma at line 5 column 1"},
        FaultCase{"TrailingCommaInListOfTexts",
                  with_templates(template_with(R"j("references":[],"kelvo_files":["a",])j")),
                  "trailing comma at line 4 column 36"},
        FaultCase{"TrailingCommaInReadRecord",
                  with_templates(template_with(R"j("references":[{"column":"c","refers_to":"r",}])j")),
                  "trailing comma at line 4 column 45"},
        FaultCase{"CommaFirstInList", with_templates(template_with(R"j("references":[],"kelvo_files":[,"a"])j")),
                  "expected value at line 4 column 32"},
        FaultCase{"NotAValue", R"j({"version":x})j", "expected value at line 1 column 12"},
        FaultCase{"MisspeltTrue", R"j({"version":tru})j", "expected ident at line 1 column 15"},
        FaultCase{"MisspeltNullInSkippedValue", R"j({"x":nulx})j", "expected ident at line 1 column 9"},
        FaultCase{"LeadingZero", R"j({"version":01})j", "invalid number at line 1 column 13"},
        FaultCase{"MinusWithoutDigit", R"j({"version":-})j", "invalid number at line 1 column 13"},
        FaultCase{"PointWithoutDigit", R"j({"version":1.})j", "invalid number at line 1 column 14"},
        FaultCase{"ExponentWithoutDigit", R"j({"version":1e+})j", "invalid number at line 1 column 15"},
        FaultCase{"OutOfRange", R"j({"version":1e400})j", "number out of range at line 1 column 16"},
        FaultCase{"JustBeyondTheLargestDouble", R"j({"version":1.7976931348623159e308})j",
                  "number out of range at line 1 column 33"},
        FaultCase{"OutOfRangeAtOverflowingExponentDigit", R"j({"version":1e99999999999})j",
                  "number out of range at line 1 column 23"},
        FaultCase{"OutOfRangeWhereListExpected", R"j({"version":"1","domains":-2e308})j",
                  "number out of range at line 1 column 31"},
        FaultCase{"OutOfRangeWhereRecordExpected", with_templates("179769313486231580000000e300"),
                  "number out of range at line 3 column 28"},
        FaultCase{"ControlCharacter", "{\"version\":\"a\tb\"}",
                  "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 14"},
        FaultCase{"RawLineFeedInString", "{\"version\":\"a\nb\"}",
                  "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 0"},
        FaultCase{"ControlCharacterInKey", "{\"ver\x01sion\":\"1\"}",
                  "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 6"},
        FaultCase{"InvalidEscape", R"j({"version":"\x"})j", "invalid escape at line 1 column 14"},
        FaultCase{"BadHexDigit", R"j({"version":"\u12G4"})j", "unexpected end of hex escape at line 1 column 17"},
        FaultCase{"ShortHexEscape", R"j({"version":"\u12"})j", "unexpected end of hex escape at line 1 column 17"},
        FaultCase{"OneDigitHexEscape", R"j({"version":"\u1"})j", "unexpected end of hex escape at line 1 column 16"},
        FaultCase{"EmptyHexEscape", R"j({"version":"\u"})j", "unexpected end of hex escape at line 1 column 15"},
        FaultCase{"HexEscapeCutByControlCharacter", "{\"version\":\"\\u1\n\"}",
                  "unexpected end of hex escape at line 2 column 0"},
        FaultCase{"HexEscapeCutByEnd", R"j({"version":"\u12)j", "unexpected end of hex escape at line 1 column 16"},
        FaultCase{"TrailingSurrogateEscapeCutShort", R"j({"version":"\uD800\u12"})j",
                  "unexpected end of hex escape at line 1 column 23"},
        FaultCase{"LoneTrailingSurrogate", R"j({"version":"\uDC00"})j",
                  "lone leading surrogate in hex escape at line 1 column 18"},
        FaultCase{"LeadingSurrogateThenQuote", R"j({"version":"\uD800"})j",
                  "unexpected end of hex escape at line 1 column 19"},
        FaultCase{"LeadingSurrogateThenOtherEscape", R"j({"version":"\uD800\n"})j",
                  "unexpected end of hex escape at line 1 column 20"},
        FaultCase{"LeadingSurrogateThenNonSurrogate", R"j({"version":"\uD800\u0041"})j",
                  "lone leading surrogate in hex escape at line 1 column 24"},
        FaultCase{"LeadingSurrogateAtEnd", R"j({"version":"\uD800)j",
                  "unexpected end of hex escape at line 1 column 18"},
        FaultCase{"LeadingSurrogateThenBackslashAtEnd", R"j({"version":"\uD800\)j",
                  "unexpected end of hex escape at line 1 column 19"},
        FaultCase{"InvalidUtf8InText", "{\"version\":\"\xFF\"}", "invalid unicode code point at line 1 column 13"},
        FaultCase{"InvalidUtf8AfterLongAsciiRun", "{\"version\":\"abcdefghijklmnop\xFFq\"}",
                  "invalid unicode code point at line 1 column 29"},
        FaultCase{"InvalidUtf8AfterLongNonAsciiRun",
                  "{\"version\":\"" + std::string(10, 'x') + "\xC3\xA9\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x80z\"}",
                  "invalid unicode code point at line 1 column 34"},
        FaultCase{"Utf8SequenceCutByQuote", "{\"version\":\"a\xE2\x82\"}",
                  "invalid unicode code point at line 1 column 14"},
        FaultCase{"Utf8SequenceCutByEnd", "{\"version\":\"a\xE2", "invalid unicode code point at line 1 column 14"},
        FaultCase{"EncodedSurrogateInText", "{\"version\":\"\xED\xA0\x80\"}",
                  "invalid unicode code point at line 1 column 13"},
        FaultCase{"OverlongFormInKey", "{\"ver\xC0\xAEsion\":\"1\"}", "invalid unicode code point at line 1 column 6"},
        FaultCase{"InvalidUtf8BeforeControlCharacter",
                  "{\"version\":\"\xFF"
                  "a\tb\"}",
                  "invalid unicode code point at line 1 column 13"},
        FaultCase{"InvalidUtf8BeforeBadEscape", "{\"version\":\"\xC3\xA9\xE2\x82\\q\"}",
                  "invalid unicode code point at line 1 column 15"},
        FaultCase{"InvalidUtf8AfterEscape", "{\"version\":\"\\n\xF5\"}",
                  "invalid unicode code point at line 1 column 15"},
        FaultCase{"TrailingCharacter", kValid + " x", "trailing characters at line 1 column 108"},
        FaultCase{"SecondTopLevelValue", kValid + "\n{}", "trailing characters at line 2 column 1"},

        // Inside a skipped value the same mistakes read differently.
        FaultCase{"SkippedListTrailingComma", with_templates(template_with(R"j("references":[],"tags":[1,2,])j")),
                  "expected value at line 4 column 29"},
        FaultCase{"SkippedObjectTrailingComma", R"j({"x":{"a":1,}})j", "key must be a string at line 1 column 13"},
        FaultCase{"SkippedListMissingComma", R"j({"x":[1 2]})j", "expected `,` or `]` at line 1 column 9"},
        FaultCase{"SkippedObjectMissingComma", R"j({"x":{"a":1 "b"}})j", "expected `,` or `}` at line 1 column 13"},
        FaultCase{"SkippedObjectMissingColon", R"j({"x":{"a" 1}})j", "expected `:` at line 1 column 11"},
        FaultCase{"SkippedObjectKeyNotString", R"j({"x":{1:2}})j", "key must be a string at line 1 column 7"},
        FaultCase{"SkippedListWrongClose", R"j({"x":[})j", "expected value at line 1 column 7"},
        FaultCase{"SkippedObjectWrongClose", R"j({"x":{]})j", "key must be a string at line 1 column 7"},
        FaultCase{"SkippedEofInList", R"j({"x":[)j", "EOF while parsing a list at line 1 column 6"},
        FaultCase{"SkippedEofAfterOpeningBrace", R"j({"x":{)j", "EOF while parsing an object at line 1 column 6"},
        FaultCase{"SkippedEofAfterObjectComma", R"j({"x":{"a":1,)j", "EOF while parsing a value at line 1 column 12"},
        FaultCase{"SkippedEofAfterObjectCommaAndWhitespace", "{\"x\":{\"a\":1, \n ",
                  "EOF while parsing a value at line 2 column 1"},
        FaultCase{"SkippedEofAfterListComma", R"j({"x":[1,)j", "EOF while parsing a value at line 1 column 8"},
        FaultCase{"SkippedEofAfterMinus", R"j({"x":-)j", "EOF while parsing a value at line 1 column 6"},
        FaultCase{"SkippedEofAfterPoint", R"j({"x":1.)j", "EOF while parsing a value at line 1 column 7"},
        FaultCase{"SkippedEofAfterExponentSign", R"j({"x":[1e-)j", "EOF while parsing a value at line 1 column 9"},
        FaultCase{"SkippedMinusWithoutDigit", R"j({"x":-x})j", "invalid number at line 1 column 7"},
        FaultCase{"SkippedBadHexDigit", R"j({"x":"\uZZZZ"})j", "unexpected end of hex escape at line 1 column 9"},
        FaultCase{"SkippedShortHexEscape", R"j({"x":{"a\u12":1}})j",
                  "unexpected end of hex escape at line 1 column 13"},
        FaultCase{"SkippedLoneTrailingSurrogate", R"j({"x":"\uDC00"})j",
                  "lone leading surrogate in hex escape at line 1 column 12"},
        FaultCase{"SkippedLeadingSurrogateThenQuote", R"j({"x":["\uD800"]})j",
                  "unexpected end of hex escape at line 1 column 14"},
        FaultCase{"SkippedLeadingSurrogateThenNonSurrogate", R"j({"x":"\uD83D\u0041"})j",
                  "lone leading surrogate in hex escape at line 1 column 18"},
        FaultCase{"SkippedInvalidUtf8",
                  "{\"x\":\"a\xFF"
                  "b\"}",
                  "invalid unicode code point at line 1 column 8"},
        FaultCase{"SkippedInvalidUtf8InKey", "{\"x\":{\"\xE2\x82\":1}}",
                  "invalid unicode code point at line 1 column 8"},
        FaultCase{"SkippedEofInString", R"j({"x":"abc)j", "EOF while parsing a string at line 1 column 9"},
        FaultCase{"SkippedEofInValue", R"j({"x":)j", "EOF while parsing a value at line 1 column 5"}),
    [](const auto& info) { return info.param.name; });

// A skipped value is checked like a read one, strings included, except that a
// number's range does not matter.
TEST(ManifestSkippedValues, AcceptWellFormedValuesOfAnyRange) {
  // Each value is well-formed JSON that would fail if it were read into a field: a surrogate-pair
  // escape followed by raw non-ASCII bytes (the raw literal and the ordinary one after it are
  // joined into one string), an exponent beyond any double, a small float, an exponent too long
  // for any integer, and 2000 nested empty lists. Under the unknown key "x" each value is skipped,
  // so only its syntax is checked, at any depth.
  for (const std::string& value : {std::string(R"j("\uD83D\uDE00 \u00e9 )j"
                                               "\xC3\xA9\""),
                                   std::string("1e999"), std::string("-0.5E-3"), std::string("1e99999999999"),
                                   std::string(2000, '[') + std::string(2000, ']')}) {
    // `{"x":` is 5 bytes, so the value starts at column 6 and the closing brace is byte
    // value.size() + 6.
    auto result = catalog::parse_manifest("{\"x\":" + value + "}");
    // No value may end the reading early. The result must still fail, but only because version was
    // never given.
    ASSERT_FALSE(result.ok());
    // The missing-field fault is placed once the top-level object has taken its closing brace, at
    // column value.size() + 6. For "1e999" that is 5 + 6, column 11. Any syntax fault raised
    // inside the skipped value would replace this message, and the streamed value names the case
    // that failed.
    EXPECT_EQ(result.error().message, "missing field `version` at line 1 column " + std::to_string(value.size() + 6))
        << value;
  }
}

// A first fault wins over a later syntax fault.
TEST(ManifestFaultOrder, FirstFaultInTextOrder) {
  // The wrong type of 5 is recorded first. The later ", oops" would give "key must be a string",
  // but a fail_* call records a fault only while none is recorded yet, so that later fault cannot
  // replace the first.
  auto result = catalog::parse_manifest(R"j({"version":5, oops)j");
  // The result must fail, so that error() is only read on a failed result.
  ASSERT_FALSE(result.ok());
  // Column 12 is the byte of the 5. The shape fault is placed once the number has finished taking
  // its characters, before the comma after it is looked at.
  EXPECT_EQ(result.error().message, "invalid type: integer `5`, expected a string at line 1 column 12");
}

}  // namespace
