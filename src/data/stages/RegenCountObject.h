#pragma once

namespace dusk {

/// Counts how many of the objects that a placement or a companion has spawned are still alive.
class RegenCountObject {
public:
    virtual ~RegenCountObject() = default;

    virtual void cpRegenCountAdd() { ++count_; }
    virtual void cpRegenCountSubtract() { --count_; }
    virtual int getCpRegenCount() const { return count_; }
    virtual void cpRegenCountReset() { count_ = 0; }

private:
    int count_ = 0;
};

}  // namespace dusk
