#pragma once

#include <cstddef>

namespace dusk {

/// How often this thread has called `operator new`.
std::size_t allocationCount();

}  // namespace dusk
