// The digest behind the processor-model hash, checked against the published
// test vectors and at the lengths where the padding spills into a second block.
#include "tools/ferrow/sha256.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"

namespace {

// Lowercase hex, high nibble first, giving 64 characters for 32 bytes.
std::string hex(const std::array<std::uint8_t, 32>& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  for (auto b : digest) {
    s += kHex[b >> 4];
    s += kHex[b & 0xF];
  }
  return s;
}

// A message and its expected digest in lowercase hex.
struct Vector {
  std::string input;
  std::string digest;
};

class Sha256Vectors : public ::testing::TestWithParam<Vector> {};

TEST_P(Sha256Vectors, MatchesPublishedDigest) { EXPECT_EQ(hex(ferrow::sha256(GetParam().input)), GetParam().digest); }

// The standard vectors: one short message, the empty message, two multi-block messages and one
// million 'a' bytes. Each case is named by its input size in bytes; the two suites have different
// prefixes, so equal sizes do not clash.
INSTANTIATE_TEST_SUITE_P(
    Published, Sha256Vectors,
    ::testing::Values(Vector{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                      Vector{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                      Vector{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                             "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
                      Vector{"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrl"
                             "mnopqrsmnopqrstnopq"
                             "rstu",
                             "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
                      Vector{std::string(1000000, 'a'),
                             "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    kelvo::test::by_text([](const Vector& v) { return std::to_string(v.input.size()) + "_bytes"; }));

// Padding appends one 0x80 byte and an 8-byte length. So 55 bytes plus 9 fill exactly one 64-byte
// block, while 56 spill into a second. The sizes 63, 64 and 65 straddle a block boundary. 119
// bytes fit in two blocks, and 120 need three.
INSTANTIATE_TEST_SUITE_P(
    PaddingEdges, Sha256Vectors,
    ::testing::Values(Vector{std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
                      Vector{std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
                      Vector{std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
                      Vector{std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
                      Vector{std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
                      Vector{std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
                      Vector{std::string(120, 'a'),
                             "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"}),
    kelvo::test::by_text([](const Vector& v) { return std::to_string(v.input.size()) + "_bytes"; }));

}  // namespace
