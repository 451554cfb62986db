/*
 * Reads the command line and either builds the assets or draws a contact sheet of chosen pictures.
 * A build first plans its jobs and then runs them; the result becomes the exit status.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "assetpack/Steps.h"
#include "assetpack/sheets/ContactSheet.h"

namespace dusk::pack {
namespace {

int buildAssets(const std::string& contentFolder, const std::string& assetsFolder) {
    const Content content(contentFolder);
    Build build;
    planAssets(content, build);

    // The program's own bytes, read through Linux's /proc, count as the tool version, so a rebuilt
    // tool that differs makes all assets again.
    const BuildReport report = build.run(assetsFolder, readFile("/proc/self/exe"));
    for (const auto& error : report.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
    std::printf("assets: %d made, %d up to date, %d removed\n", report.made, report.upToDate, report.removed);
    // Job errors arrive in the report, not as exceptions, so the summary is printed even when some
    // jobs failed.
    return report.errors.empty() ? 0 : 1;
}

int showPictures(const std::string& contentFolder, const std::string& filter, const std::string& file) {
    const Studio studio{Content(contentFolder)};
    writeFile(file, contactSheet(rasteriseAll(selectPictures(studio, filter))).encode(file));
    return 0;
}

int run(const std::vector<std::string>& arguments) {
    // The number of arguments selects the mode; whatever fits neither form prints the usage and
    // answers 2, apart from the 1 of a failed build.
    if (arguments.size() == 2) return buildAssets(arguments[0], arguments[1]);
    if (arguments.size() == 4 && arguments[1] == "--show")
        return showPictures(arguments[0], arguments[2], arguments[3]);
    std::fputs(
        "usage: assetpack CONTENT_DIR OUT_DIR\n"
        "       assetpack CONTENT_DIR --show SHEET|NAME|RECIPE_FILE|kit|cast CONTACT_SHEET.png\n",
        stderr);
    return 2;
}

}  // namespace
}  // namespace dusk::pack

int main(int argc, char** argv) {
    try {
        // Skips the program's name. Exceptions from planning or drawing end in the handler below.
        return dusk::pack::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}

/// For the leak sanitizer: the font library keeps its caches until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its fixed name, hence the C linkage and default
    // visibility.
    return "leak:libfontconfig\n";
}
