// Stand-in for modes that are not built yet: reports it plainly, prints nothing else.
#pragma once

#include <string>

#include "catalog/error.h"
#include "src/run.h"

namespace kelvo {

inline catalog::Error not_built(const std::string& mode) {
  return catalog::Error("mode " + mode + " belum tersedia di build ini");
}

}  // namespace kelvo
