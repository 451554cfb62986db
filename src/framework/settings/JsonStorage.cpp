#include "framework/settings/JsonStorage.h"
#include "engine/core/Immortal.h"

namespace dusk {

JsonStorage* JsonStorage::getInstance() {
    static Immortal<JsonStorage> instance;
    return instance.get();
}

JsonStorage::JsonStorage() {
    setAutoSave(true);
    setFileName(defaultFileName);
    LoadJson();
    setInteger("version", 1);
}

}  // namespace dusk
