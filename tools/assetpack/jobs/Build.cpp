#include "assetpack/jobs/Build.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "assetpack/jobs/BuildError.h"
#include "assetpack/jobs/Content.h"
#include "assetpack/jobs/Hash.h"
#include "assetpack/jobs/Parallel.h"

namespace dusk::pack {
namespace {

/// For each file in the assets folder, the hash of the inputs it was made from.
using Manifest = std::map<std::string, std::uint64_t>;
constexpr const char* manifestName = "/.manifest";
constexpr std::uint64_t unfinished = 0;

Manifest readManifest(const std::string& folder) {
    Manifest manifest;
    std::ifstream file(folder + manifestName);
    std::uint64_t hash = 0;
    for (std::string name; file >> hash >> std::ws && std::getline(file, name);) manifest[name] = hash;
    return manifest;
}

void writeManifest(const std::string& folder, const Manifest& manifest) {
    std::string text;
    for (const auto& [name, hash] : manifest) text += std::to_string(hash) + " " + name + "\n";
    writeFile(folder + manifestName, text);
}

/// Answers the error, or nothing.
std::string runJob(const Job& job, const std::string& folder) {
    try {
        const auto files = job.make();
        for (std::size_t i = 0; i < job.outputs.size(); ++i) writeFile(folder + "/" + job.outputs[i], files.at(i));
        return {};
    } catch (const BuildError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return job.source + ": " + error.what();
    }
}

/// A job that must run, and the hash that its outputs will carry once it has.
struct DueJob {
    const Job* job;
    std::uint64_t hash;
};

/// Deletes the files that no job makes any more and forgets them; answers how many.
int removeStale(const std::string& folder, const std::set<std::string>& outputs, Manifest& manifest) {
    return static_cast<int>(std::erase_if(manifest, [&](const auto& entry) {
        if (outputs.contains(entry.first)) return false;
        std::filesystem::remove(folder + "/" + entry.first);
        return true;
    }));
}

/// The jobs whose inputs changed or whose outputs are gone; their outputs are marked unfinished in the manifest.
std::vector<DueJob> findDue(const std::vector<Job>& jobs, const std::string& folder, std::uint64_t toolHash,
                            Manifest& manifest, BuildReport& report) {
    std::vector<DueJob> due;
    for (const Job& job : jobs) {
        const std::uint64_t hash = hashOf(job.inputs, toolHash);
        const auto isCurrent = [&](const std::string& name) {
            return manifest[name] == hash && std::filesystem::exists(std::filesystem::path(folder) / name);
        };
        if (std::all_of(job.outputs.begin(), job.outputs.end(), isCurrent)) {
            ++report.upToDate;
            continue;
        }
        due.push_back({&job, hash});
        for (const auto& name : job.outputs) manifest[name] = unfinished;
    }
    return due;
}

/// Vouches in the manifest for the outputs of each job that succeeded, and reports the errors of the others.
void record(const std::vector<DueJob>& due, const std::vector<std::string>& errors, Manifest& manifest,
            BuildReport& report) {
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (!errors[i].empty()) {
            report.errors.push_back(errors[i]);
            continue;
        }
        ++report.made;
        for (const auto& name : due[i].job->outputs) manifest[name] = due[i].hash;
    }
}

}  // namespace

void Build::add(Job job) {
    for (const auto& output : job.outputs) {
        if (!outputs_.insert(output).second) throw BuildError(job.source, "\"" + output + "\" is made twice");
    }
    jobs_.push_back(std::move(job));
}

BuildReport Build::run(const std::string& folder, const std::string& toolVersion) const {
    BuildReport report;
    Manifest manifest = readManifest(folder);
    report.removed = removeStale(folder, outputs_, manifest);

    const std::vector<DueJob> due = findDue(jobs_, folder, hashOf(toolVersion), manifest, report);
    writeManifest(folder, manifest);  // An interrupted build must not vouch for half-written files.

    std::vector<std::string> errors(due.size());
    parallelFor(due.size(), [&](std::size_t i) { errors[i] = runJob(*due[i].job, folder); });

    record(due, errors, manifest, report);
    writeManifest(folder, manifest);
    return report;
}

}  // namespace dusk::pack
