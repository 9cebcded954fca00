#pragma once
#include "tests/support/temp_tree.h"
namespace texts_test {
using testing_support::TempTree;
}
