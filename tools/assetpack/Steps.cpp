#include "assetpack/Steps.h"

#include "assetpack/tables/Tables.h"

namespace dusk::pack {

void planAssets(const Content& content, Build& build) {
    planTables(content, build);
}

}  // namespace dusk::pack
