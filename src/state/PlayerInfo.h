#pragma once

#include <string>

namespace dusk {

/// The identifier of this installation, a time-based UUID that is made on first use and kept in the JSON store.
class PlayerInfo {
public:
    static PlayerInfo* getInstance();

    /// Stays the same for the rest of the run, even when a cloud save replaces the store.
    const std::string& getUUID();
    /// Stores a new identifier.
    void createUUID();

private:
    std::string uuid_;
};

}  // namespace dusk
