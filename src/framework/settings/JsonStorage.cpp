/*
 * Builds the shared store on first use; the name and auto-save must be set before setInteger,
 * which then writes the file.
 */
#include "framework/settings/JsonStorage.h"
#include "engine/core/Immortal.h"

namespace dusk {

JsonStorage* JsonStorage::getInstance() {
    static Immortal<JsonStorage> instance;
    return instance.get();
}

JsonStorage::JsonStorage() {
    setFileName(defaultFileName);
    setAutoSave(LoadJson());
    setInteger("version", 1);
}

}  // namespace dusk
