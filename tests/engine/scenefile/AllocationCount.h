#pragma once

#include <cstddef>

namespace scenefile_test {

// Bytes asked of operator new by this test program so far; its replacement counts them.
std::size_t AllocatedBytes();

}  // namespace scenefile_test
