// Placeholder until the strict reader lands.
#include "catalog/manifest_reader.h"

#include "catalog/embedded_files.h"

namespace catalog {

Result<Catalog> parse_manifest(std::string_view) { return Error("manifest reader not built yet"); }

Result<Catalog> read_catalog() {
  Result<Catalog> parsed = parse_manifest(embedded_manifest());
  if (!parsed.ok()) return parsed.error().wrapped_in("Gagal parsing embedded templates.json");
  return parsed;
}

}  // namespace catalog
