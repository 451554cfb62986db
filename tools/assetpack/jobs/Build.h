#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace dusk::pack {

/// One piece of work: some asset files and the way to make them.
struct Job {
    std::string source;                ///< The content file (or "file:line") that errors are blamed on.
    std::vector<std::string> outputs;  ///< Names under the assets folder.
    std::string inputs;                ///< Everything the result depends on; the job runs again when this changes.

    /// Answers the bytes of each output, in order. Runs on any thread, after all steps have returned; may throw.
    std::function<std::vector<std::string>()> make;
};

struct BuildReport {
    int made = 0;
    int upToDate = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Collects jobs, then brings the assets folder up to date: runs, in parallel, those whose inputs changed or whose
/// outputs are gone, and removes what an earlier build made and no job makes any more.
/// A job that fails is reported and tried again next time; the others still finish.
class Build {
public:
    /// Throws a BuildError when another job already makes one of the outputs.
    void add(Job job);

    /// `toolVersion` counts as an input of every job.
    BuildReport run(const std::string& assetsFolder, const std::string& toolVersion) const;

private:
    std::vector<Job> jobs_;
    std::set<std::string> outputs_;
};

}  // namespace dusk::pack
