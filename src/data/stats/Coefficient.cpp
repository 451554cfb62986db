/*
 * Hands out one shared level table, built of zeros on first use.
 */
#include "data/stats/Coefficient.h"

namespace dusk {

Coefficient& Coefficient::get() {
    static Coefficient table;
    return table;
}

}  // namespace dusk
