#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace dusk {

/// Decides what the back key does in a scene: the callback added last, or else the default one.
class BackManager : public Node {
public:
    static BackManager* create() { return makeAutoreleased<BackManager>(); }

    void setDefaultCallback(std::function<void()> callback) { default_ = std::move(callback); }
    /// Does nothing when the name is in the list already.
    void AddBackCB(std::function<bool()> callback, const std::string& name);
    void DeleteBackCB(const std::string& name);
    /// A callback may delete itself.
    void PushBackKey();

private:
    struct BackInfo {
        std::string name;
        std::function<bool()> callback;
    };

    std::vector<BackInfo> entries_;
    std::function<void()> default_;
};

}  // namespace dusk
