#pragma once

#include "framework/settings/JsonData.h"

namespace dusk {

/// The shared JSON store, which saves itself after every change. It holds the save counter, the player identifier
/// and the once-only flags of analytics events.
class JsonStorage : public JsonData {
public:
    static JsonStorage* getInstance();

    /// Reads the file and stamps it with the format's version, which creates it on a first start.
    /// A file that is there but cannot be read is spared: the store then does not save itself during this run.
    JsonStorage();
};

}  // namespace dusk
