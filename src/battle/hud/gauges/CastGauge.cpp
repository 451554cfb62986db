/*
 * Decides what the one bar shows and how full it is. showSkill serves the living hero and
 * showReviveWait the dead one, and both end in show, which sets picture, fill and glow together.
 * The bar, its frame and its glow hang on group_, while the revive label hangs on the hud and has
 * to be switched apart from it.
 */
#include "battle/hud/gauges/CastGauge.h"

#include <cmath>

#include "data/text/GlobalString.h"
#include "framework/Layout.h"
#include "world/World.h"
#include "world/skills/ExBaseSkill.h"

namespace dusk {
namespace {

constexpr float barY = 170;
constexpr float castBarY = 172;
constexpr Vec2 barTravel{363.264f, 0};

constexpr float reviveLift = 256;
constexpr float reviveLabelY = 480;
constexpr LabelStyle reviveLabelStyle{.size = 30, .box = {337.92f, 40}};
/// The hero is seen to fall before his wait is shown.
constexpr float fallSeconds = 1.2f;

Vec2 centeredAt(float y) {
    return {winCenter().x, y};
}

/// How much of a span of time that ends at `end` has passed. One that takes no time is over.
float sharePassed(float span, float end, float now) {
    // With a span of 2 that ends at 10, the time 9.5 gives 1.5 / 2 = 0.75. gaugeShare holds times
    // outside the span at 0 or 1.
    return span > 0 ? gaugeShare(span - (end - now), span) : 1;
}

float channelLeft(const ExBaseSkill& skill, float now) {
    const ExBaseSkill::ElementCache& timing = skill.elementCache;
    // The first pulse comes after the start time and the others one channelingTime apart. A start
    // of 0.5, a time of 1 and a count of 4.7 give 0.5 + 1 * 3 = 3.5 seconds, and 0.7 seconds in,
    // 0.8 is left.
    const float length = timing.channelingStartTime + timing.channelingTime * (std::trunc(timing.channelingCount) - 1);
    return gaugeShare(length - (now - skill.times.castEnd), length);
}

}  // namespace

// The glow and the bar are built into group_, so it must stay declared before them.
CastGauge::CastGauge(Node& hud)
    : group_(addHidden(&hud, Node::create())),
      glow_(addSprite(group_, "stage_gauge_glow.png", centeredAt(barY))),
      reviveLabel_(addLabel(&hud, localized("g_revive"), centeredAt(reviveLabelY), reviveLabelStyle)),
      bar_(*group_, 1, {{"gauge_casting.png", centeredAt(castBarY)}, {"gauge_channeling.png", centeredAt(barY)}},
           {"casting_mask.png", centeredAt(barY), barTravel}, centeredAt(barY) + barTravel) {
    addSprite(group_, "stage_gauge_frame.png", centeredAt(barY));
    glow_->setVisible(false);
    reviveLabel_->setVisible(false);
}

CastGauge::~CastGauge() = default;

void CastGauge::showSkill(const GameObject& hero, float now) {
    // Undoes what showReviveWait left behind.
    reviveLabel_->setVisible(false);
    group_->setPositionY(0);

    const ExBaseSkill* skill = hero.currentSkill;
    if (skill && skill->state == ExSkillState::casting) {
        showCast(hero, *skill, now);
    } else if (skill && skill->state == ExSkillState::channeling) {
        show(channelBar, channelLeft(*skill, now));
    } else {
        group_->setVisible(false);
    }
}

void CastGauge::showCast(const GameObject& hero, const ExBaseSkill& skill, float now) {
    const ExBaseSkill::ElementCache& timing = skill.elementCache;
    // The casting state goes on after castEnd for a skill that charges. The bar then fills once
    // for each point, until the hero has them all and it stays full.
    if (now < skill.times.castEnd || timing.chargeMaxPoint <= 0) {
        show(castBar, sharePassed(timing.castingTime, skill.times.castEnd, now));
    } else if (hero.stat(Stat::chargePoint) >= timing.chargeMaxPoint) {
        show(channelBar, 1);
    } else {
        show(channelBar, sharePassed(timing.chargePointTime, skill.times.nextChargeAt, now));
    }
}

std::optional<float> CastGauge::showReviveWait(const GameObject& hero, float now) {
    // deathTime is when the wait ends. A deadEndTime of 10 with a bonus of 0.2 gives 8 seconds; if
    // they end at 100, the bar appears after 93.2, already 0.15 full.
    const float wait = hero.stat(Stat::deadEndTime) * (1 - hero.stat(Stat::bonusRevive));
    if (World::get()->inDungeon() || hero.deathTime <= 0 || now <= hero.deathTime - wait + fallSeconds) {
        group_->setVisible(false);
        return std::nullopt;
    }
    const float passed = sharePassed(wait, hero.deathTime, now);
    reviveLabel_->setVisible(true);
    group_->setPositionY(reviveLift);
    show(channelBar, passed);
    // This must follow show, which puts the glow out for a bar that is not full.
    glow_->setVisible(true);
    return passed;
}

void CastGauge::show(Bar bar, float fill) {
    group_->setVisible(true);
    // The exact comparison works because gaugeShare caps a full gauge at 1.
    glow_->setVisible(fill == 1);
    bar_.choosePicture(bar);
    bar_.setFill(fill);
}

}  // namespace dusk
