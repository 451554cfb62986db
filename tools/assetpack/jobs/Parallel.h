#pragma once

#include <cstddef>
#include <functional>

namespace dusk::pack {

/// Runs `work(0)` to `work(count - 1)` on the calling thread and on whatever cores are idle, so calls may nest.
/// When some throw, the rest still run and the exception of the lowest index is thrown again.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace dusk::pack
