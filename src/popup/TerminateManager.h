#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace dusk {

class ConfirmLayer;

/// Asks whether to end the game, and holds the rest of the running scene still while it asks.
class TerminateManager : public Ref {
public:
    static TerminateManager* sharedManager();

    /// Opens or closes the question. Does nothing without a running scene or before the texts are loaded.
    void toggleConfirm(Node* sender = nullptr);
    void terminateGame(Node* sender = nullptr);
    void removeConfirmLayerFromRunningScene(Node* sender = nullptr);

    /// Pauses a subtree and switches its layers' touch off, until the question closes.
    void pauseChild(Node* node);
    /// A node that is paused for reasons of its own: it and its subtree are neither paused nor resumed. May be null.
    void setExemptNode(const Node* node) { exempt_ = node; }

private:
    void buildConfirmLayer();
    void show(Node& scene);
    void hide();
    void resumePaused();

    RefPtr<ConfirmLayer> confirmLayer_;
    std::vector<RefPtr<Layer>> silencedLayers_;
    std::vector<RefPtr<Node>> pausedNodes_;
    const Node* exempt_ = nullptr;  ///< only compared
};

}  // namespace dusk
