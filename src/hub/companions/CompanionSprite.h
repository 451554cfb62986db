#pragma once

#include <string>

#include "hub/inventory/BaseInvenSprite.h"

namespace dusk {

class CpHiredMan;
struct HiredMan;

/// The string table's name of a companion; empty for one that has no body.
std::string companionName(const HiredMan& companion);

/// What the icons of the companions page and of the expedition page share: the portrait and the mark of one who is
/// away. Without a companion it is an empty place.
class CompanionSprite : public BaseInvenSprite {
public:
    /// The portrait's frame: a silhouette until the companion is unlocked, and "icon_missing.png" if it names none.
    static std::string pictureOf(const CpHiredMan& companion);

    /// Null for an empty place.
    CpHiredMan* getCompanion() const { return companion_; }
    const void* getSpriteData() const override { return companion_; }

    void refreshPicture();
    /// One who is on an expedition is half transparent and carries a mark that says so.
    virtual void refreshLeaveExpdMark();

protected:
    void initWithCompanion(CpHiredMan* companion);
    /// The centre of a place in the row that begins at that x.
    static Vec2 rowPosition(float rowX, int order);
    /// A hidden banner, "STEM_LANGUAGE.png", with its pulsing glow.
    Sprite* addBanner(const std::string& stem);

    CpHiredMan* companion_ = nullptr;

private:
    RefPtr<Sprite> expeditionMark_;
};

}  // namespace dusk
