#pragma once

#include <cstdint>
#include <string>

#include "data/stats/Stat.h"
#include "data/text/GlobalString.h"

namespace dusk {

/// "250 Gold". The currency is `Stat::gold` or `Stat::cash`; any other has no name.
inline std::string priceText(std::int64_t amount, Stat::Att currency) {
    const char* nameId = currency == Stat::gold ? "g_gold" : currency == Stat::cash ? "g_cash" : nullptr;
    return std::to_string(amount) + " " + (nameId ? localized(nameId) : "");
}

}  // namespace dusk
