#pragma once

namespace dusk {

/// Counts how deep skills and effects have set each other off, so that a circle in the data ends instead of hanging
/// the game. The count follows a chain through the effect lists too, where the next link runs later.
class TriggerChain {
public:
    static constexpr int maxDepth = 24;

    /// One link of a chain, for as long as it is in scope.
    class Scope {
    public:
        explicit Scope(TriggerChain& chain) : Scope(chain, chain.depth_) {}
        /// Takes up a chain that was left at `depth`.
        Scope(TriggerChain& chain, int depth);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TriggerChain& chain_;
        int outerDepth_;
    };

    int depth() const { return depth_; }

    /// Whether one more skill or effect may start. The first refusal cuts the whole chain, and logs a line.
    bool admits();
    /// Refuses everything until the outermost scope ends.
    void cut();

private:
    int depth_ = 0;
    bool cut_ = false;
};

}  // namespace dusk
