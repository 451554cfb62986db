#pragma once

namespace dusk {

/// A node that exists to show the effect that is its child, and so wants to know when that has died out.
class EffectHolder {
public:
    virtual void onEffectFinished() = 0;

protected:
    ~EffectHolder() = default;
};

}  // namespace dusk
