// The catalog texts compiled into the program (generated at build time from templates/).
#pragma once

#include <optional>
#include <string_view>

namespace catalog {

// The exact bytes of templates/templates.json.
std::string_view embedded_manifest();

// Exact, case-sensitive whole-path lookups; nothing when the path is not embedded.
std::optional<std::string_view> find_embedded_sql(std::string_view path);
std::optional<std::string_view> find_embedded_kelvo(std::string_view path);

}  // namespace catalog
