/*
 * Turns hits that involve the hero into labels that float over the battle view. Each label moves
 * in a circle: from the pool of its font to the view and the live list, and back when its time is
 * over or the view changes. The world reaches this object through damageNumbers, which is set only
 * while there is a view.
 */
#include "battle/alerts/DamageLabel.h"

#include <fmt/core.h>

#include "battle/view/Depth.h"
#include "battle/view/ImageManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "world/World.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

using Font = DamageLabel::Font;

struct FontStyle {
    const char* file;
    int z;
    float rise;
};
// Indexed by Font, so the order must be small, medium, large. Larger fonts lie in front and rise
// further.
constexpr FontStyle fontStyles[] = {{"c.fnt", 99997, 10}, {"a.fnt", 99998, 14}, {"b.fnt", 99999, 18}};

constexpr float lifeSeconds = 1.6f;
/// A number below this share of the hero's magical power is a small one.
constexpr float smallShare = 0.3f;
constexpr Vec2 offsetOnField{10, 12};
constexpr float heightPerSize = 3.8f;

constexpr Color3 manaColor{20, 0, 255};
constexpr Color3 healColor{0, 255, 0};
constexpr Color3 hurtColor{255, 0, 20};

size_t indexOf(Font font) {
    return static_cast<size_t>(font);
}

/// Empty when nothing is shown.
std::string textOf(HitResult type, int amount, bool onHero) {
    switch (type) {
        case HitResult::none: return {};
        case HitResult::critical:
        case HitResult::tickCritical:
        case HitResult::hit: return amount == 0 ? "" : std::to_string(amount);
        case HitResult::heal:
        // The sign is always written, so 25 becomes "+25".
        case HitResult::mana: return amount == 0 ? "" : fmt::format("{:+}", amount);
        case HitResult::miss: return "Miss";
        case HitResult::dodge: return "Dodge";
        case HitResult::resist:
        case HitResult::tickResisted: return "Resist";
        case HitResult::parry: return "Parry";
        case HitResult::absorbed: return "Absorb";
        case HitResult::stun: return "Stun";
        case HitResult::immune: return onHero ? "Immune" : "";
        case HitResult::reflect: return "Reflect";
    }
    return "???????";
}

// Criticals are large whatever their amount. With a magical power of 1000 the limit is 300, so a
// hit of 200 is small and one of 400 is medium. Mana and plain words are medium.
Font fontOf(HitResult type, int amount, const GameObject& hero) {
    if (type == HitResult::critical || type == HitResult::tickCritical) return Font::large;
    const bool bySize = type == HitResult::hit || type == HitResult::heal;
    return bySize && static_cast<float>(amount) < smallShare * hero.stat(Stat::magical) ? Font::small : Font::medium;
}

Color3 colorOf(HitResult type, bool onHero) {
    if (type == HitResult::mana) return manaColor;
    if (type == HitResult::heal) return healColor;
    return onHero ? hurtColor : colors::white;
}

void floatUp(Node& label, float rise) {
    using namespace act;
    label.setOpacity(0);
    // A label from the pool may still have the half size that its last flight ended with.
    label.setScale(1);
    label.runAction(sequence({exponentialOut(fadeIn(0.6f)), delay(0.4f), exponentialIn(fadeOut(0.6f))}));
    label.runAction(sequence({exponentialOut(moveBy(1, {0, rise})), exponentialIn(scaleTo(0.6f, 0.5f))}));
}

}  // namespace

DamageLabel& DamageLabel::get() {
    static Immortal<DamageLabel> instance;
    return *instance.get();
}

DamageLabel::DamageLabel() {
    // Has to stay in scope for the whole loop, so that the labels are created under this pixel
    // format.
    const ScopedPixelFormat format(PixelFormat::rgba4444);
    for (size_t font = 0; font < pools_.size(); ++font) {
        for (int i = 0; i < labelsPerFont; ++i) {
            pools_[font].emplace_back(BitmapLabel::create(fontStyles[font].file, "999999"));
        }
    }
}

void DamageLabel::forget(const ImageManager& view) {
    // The comparison matters when a new view has already taken over: the old one may then leave
    // without clearing its successor.
    if (view_ == &view) get().setImageManager(nullptr);
}

void DamageLabel::setImageManager(ImageManager* view) {
    // Comes first because the live labels are still children of the previous view.
    deleteAll();
    view_ = view;
    World::get()->damageNumbers = view ? this : nullptr;
}

void DamageLabel::insert(GameObject* from, GameObject* to, HitResult type, int amount, float x, float y) {
    const World& world = *World::get();
    const GameObject* hero = world.hero;
    if (!view_ || !world.currentStage.stage || !world.isRunning() || !hero || !to) return;
    // One side must be the hero. A null source passes this test when the hero is the target.
    if (from != hero && to != hero) return;

    const std::string text = textOf(type, amount, to == hero);
    const Font font = fontOf(type, amount, *hero);
    // The text is checked first, so a hit with nothing to show takes no label out of the pool.
    const RefPtr<BitmapLabel> label = text.empty() ? nullptr : getImageLabel(font);
    if (!label) return;

    const float height = to->stat(Stat::z) + to->stat(Stat::size) * heightPerSize;
    label->setString(text);
    label->setColor(colorOf(type, to == hero));
    // Moves one unit left per character, so "Dodge" starts 5 units further left than an empty text
    // would.
    label->setPosition(x + offsetOnField.x - static_cast<float>(text.size()) + world.currentStage.stage->xOffset,
                       (y + offsetOnField.y + height) * depth::slant);
    view_->addChild(label, fontStyles[indexOf(font)].z);
    floatUp(*label, fontStyles[indexOf(font)].rise);
    // Every label lives equally long, so appending keeps the list sorted by end time, and update
    // can stop at the first one that is not due.
    live_.push_back({label, font, world.gameTime + lifeSeconds});
}

RefPtr<BitmapLabel> DamageLabel::getImageLabel(Font font) {
    auto& pool = pools_[indexOf(font)];
    if (pool.empty()) return nullptr;
    RefPtr<BitmapLabel> label = std::move(pool.back());
    pool.pop_back();
    return label;
}

void DamageLabel::update() {
    while (!live_.empty() && live_.front().endTime <= World::get()->gameTime) takeBackOldest();
}

void DamageLabel::deleteAll() {
    while (!live_.empty()) takeBackOldest();
}

// Needs a label in the live list. The list's own reference keeps the label alive while it leaves
// its parent; it then moves to the pool of its font before the entry is dropped.
void DamageLabel::takeBackOldest() {
    Data& oldest = live_.front();
    oldest.label->removeFromParent();
    pools_[indexOf(oldest.font)].push_back(std::move(oldest.label));
    live_.pop_front();
}

}  // namespace dusk
