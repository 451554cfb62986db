/*
 * Shares out numbered work: the caller and its workers draw indices from one counter, while a
 * process-wide count of idle cores limits the workers of all calls together.
 */
#include "assetpack/jobs/Parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace dusk::pack {
namespace {

// One core is left out for the main thread. If the number of cores is unknown (0), this is -1 and
// no worker starts.
std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool claimCore() {
    if (idleCores.fetch_sub(1) > 0) return true;
    ++idleCores;
    return false;
}

}  // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto runNext = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> workers;
    do {
        // Tried again before each item the caller takes, so cores freed meanwhile can join. Four
        // untouched items bring at most three workers, the caller being the fourth.
        while (next + workers.size() + 1 < count && claimCore()) {
            workers.emplace_back([&] {
                while (runNext()) continue;
                ++idleCores;
            });
        }
    } while (runNext());
    // Joins the workers; only then may the failures be read.
    workers.clear();

    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace dusk::pack
