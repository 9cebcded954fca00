// Reads the manifest into catalog records. The reader is strict JSON, one pass,
// and reports the first fault in text order as "<fault> at line L column C".
#pragma once

#include <string_view>

#include "base/error.h"
#include "catalog/records.h"

namespace catalog {

// Parses a manifest text. On failure the error holds the reader's message
// ("<fault> at line L column C") with no cause.
base::Result<Catalog> parse_manifest(std::string_view text);

// Reads the embedded manifest. On failure the error's message is
// "Gagal parsing embedded templates.json" with the reader's message as its cause.
base::Result<Catalog> read_catalog();

}  // namespace catalog
