/*
 * Builds the curl command line for one instance-metadata query and decides whether its answer
 * counts.
 */
#include "tools/ferrow/metadata.h"

namespace ferrow {

std::string metadataCommandLine(const MetadataQuery& query) {
  std::string url = "http://" + std::string(query.host) + std::string(query.pathAndQuery);
  std::string line = "curl -s ";
  if (query.header.empty()) {
    line += url;
  } else {
    // The header and the URL are single-quoted so that characters such as '&' and '?' in the Azure
    // URL reach curl unchanged.
    line += "-H '" + std::string(query.header) + "' '" + url + "'";
  }
  line += " --connect-timeout 1 --max-time 2 2>/dev/null";
  return line;
}

bool isPlausibleInstanceID(const std::optional<std::string>& answer) {
  // Length is counted in bytes, and the "<?xml" search is case-sensitive.
  return answer && !answer->empty() && answer->size() < 50 && answer->find("<?xml") == std::string::npos;
}

bool acceptsAnswer(const MetadataQuery& query, const std::optional<std::string>& answer) {
  return query.needsPlausibleID ? isPlausibleInstanceID(answer) : answer.has_value();
}

}  // namespace ferrow
