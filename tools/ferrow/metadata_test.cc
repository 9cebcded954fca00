// The instance-metadata command lines and the instance-id plausibility test.
#include "tools/ferrow/metadata.h"

#include <gtest/gtest.h>

namespace {

// Queries with a header single-quote both the header and the URL; the AWS query quotes neither.
TEST(MetadataCommandLine, EachRowIsExact) {
  EXPECT_EQ(ferrow::metadataCommandLine(ferrow::kAwsInstanceID),
            "curl -s http://169.254.169.254/latest/meta-data/instance-id --connect-timeout 1 --max-time 2 2>/dev/null");
  EXPECT_EQ(ferrow::metadataCommandLine(ferrow::kAzureVMID),
            "curl -s -H 'Metadata:true' "
            "'http://169.254.169.254/metadata/instance/compute/vmId?api-version=2021-02-01&format=text' "
            "--connect-timeout 1 --max-time 2 2>/dev/null");
  EXPECT_EQ(ferrow::metadataCommandLine(ferrow::kGoogleInstanceID),
            "curl -s -H 'Metadata-Flavor: Google' 'http://metadata.google.internal/computeMetadata/v1/instance/id' "
            "--connect-timeout 1 --max-time 2 2>/dev/null");
}

// One row: the test-name suffix, the answer, and the expected verdict.
struct PlausibleCase {
  std::string name;
  std::optional<std::string> answer;
  bool plausible;
};

class Plausible : public ::testing::TestWithParam<PlausibleCase> {};

TEST_P(Plausible, InstanceId) { EXPECT_EQ(ferrow::isPlausibleInstanceID(GetParam().answer), GetParam().plausible); }

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The limit is below 50 bytes, not characters. "é" is two bytes in UTF-8, so 24 of them plus "a"
// make 49 bytes and pass, while 25 make 50 and fail. The XML check is case-sensitive, so "<?XML"
// passes.
INSTANTIATE_TEST_SUITE_P(Metadata, Plausible,
                         ::testing::Values(PlausibleCase{"Absent", std::nullopt, false},
                                           PlausibleCase{"Typical", "i-0123456789abcdef0", true},
                                           PlausibleCase{"FortyNineBytes", std::string(49, 'x'), true},
                                           PlausibleCase{"FiftyBytes", std::string(50, 'x'), false},
                                           PlausibleCase{"BytesNotCharacters", repeat("é", 24) + "a", true},
                                           PlausibleCase{"FiftyBytesOfTwentyFiveCharacters", repeat("é", 25), false},
                                           PlausibleCase{"XmlAnywhere", "i-1<?xml", false},
                                           PlausibleCase{"XmlInCapitalsPasses", "<?XML", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
