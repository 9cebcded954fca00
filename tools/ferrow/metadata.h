// Cloud instance-metadata queries, run through curl by the shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ferrow {

struct MetadataQuery {
  std::string_view host;
  std::string_view header;  // empty: the query sends no extra header
  std::string_view pathAndQuery;
  bool needsPlausibleID;  // the answer must look like an instance id, not an error page
};

// The AWS-style and the Azure-style services share one link-local address.
inline constexpr std::string_view kLinkLocalMetadataHost = "169.254.169.254";
inline constexpr std::string_view kGoogleMetadataHost = "metadata.google.internal";

inline constexpr MetadataQuery kAwsInstanceID{kLinkLocalMetadataHost, "", "/latest/meta-data/instance-id", true};
inline constexpr MetadataQuery kAzureVMID{kLinkLocalMetadataHost, "Metadata:true",
                                          "/metadata/instance/compute/vmId?api-version=2021-02-01&format=text", false};
inline constexpr MetadataQuery kGoogleInstanceID{kGoogleMetadataHost, "Metadata-Flavor: Google",
                                                 "/computeMetadata/v1/instance/id", false};

// The shell command line of a query: silent, at most 1 second to connect and
// 2 seconds in all, curl's own error output discarded.
std::string metadataCommandLine(const MetadataQuery& query);

// Present, shorter than 50 bytes and not an XML document.
bool isPlausibleInstanceID(const std::optional<std::string>& answer);

bool acceptsAnswer(const MetadataQuery& query, const std::optional<std::string>& answer);

}  // namespace ferrow
