#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/text/BitmapLabel.h"
#include "world/DamageNumberSink.h"

namespace dusk {

class ImageManager;

/// Floats the numbers and words of hits over the battle view, for the hits that the hero deals or takes.
/// Its labels are made once; a number for which none is free is not shown.
class DamageLabel : public DamageNumberSink {
public:
    enum class Font { small, medium, large };
    static constexpr int labelsPerFont = 50;

    static DamageLabel& get();
    /// For a view that is going away: lets go of it, if it is the one in use.
    static void forget(const ImageManager& view);

    /// Takes every number off the previous view. With a view it serves the world; with null it leaves it.
    void setImageManager(ImageManager* view);

    void insert(GameObject* from, GameObject* to, HitResult type, int amount, float x, float y) override;
    /// Takes back the labels whose time is over.
    void update() override;
    void deleteAll() override;

private:
    friend class Immortal<DamageLabel>;

    /// A label on the screen.
    struct Data {
        RefPtr<BitmapLabel> label;
        Font font;
        float endTime;  ///< on the game clock
    };

    DamageLabel();
    /// Takes a label out of its pool; null when that is empty.
    RefPtr<BitmapLabel> getImageLabel(Font font);
    void takeBackOldest();

    static inline ImageManager* view_ = nullptr;
    std::array<std::vector<RefPtr<BitmapLabel>>, 3> pools_;  ///< by font
    std::deque<Data> live_;                                  ///< oldest first
};

}  // namespace dusk
