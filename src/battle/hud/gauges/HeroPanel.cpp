/*
 * Shows the hero's portrait, level, life, mana, experience and dark energy. show reads the present
 * stats and hands them to the gauges and labels, which leave out what has not changed, so it may
 * be called as often as needed. The level and the dark energy are also compared with what was
 * shown before, because a rise in either is announced by a text or a glow.
 */
#include "battle/hud/gauges/HeroPanel.h"

#include <fmt/core.h>

#include "battle/hud/HudLayers.h"
#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "framework/Layout.h"
#include "world/GameObject.h"
#include "world/objects/DarkEnergy.h"

namespace dusk {
namespace {

constexpr Vec2 portraitPosition{76.032f, 566};
constexpr Vec2 levelPosition{171.072f, 614};
constexpr Vec2 lifePosition{222, 586};
constexpr Vec2 manaPosition{222, 554};
constexpr Vec2 expPosition{232, 532};
constexpr Vec2 darkPosition{324, 570};
constexpr Vec2 emptyDarkMask{324, 574};
constexpr Vec2 barTravel{181.632f, 0};
constexpr Vec2 expTravel{223, 0};
constexpr Vec2 darkTravel{0, 56};
// Where the masks of the gauges that start empty lie before the hero is first shown.
constexpr Vec2 firstExpMask{222, 532};
constexpr Vec2 firstDarkMask{324, 572};

constexpr float pointLabelY = 480;
constexpr float pointLabelSize = 40;
constexpr float pointSeconds = 3;
constexpr float fadeSeconds = 0.5f;

// The picture numbers do not follow the costumes: costume 0 takes picture 4, and a number without
// a case takes picture 1.
const char* portraitFrame(int costume) {
    switch (costume) {
        case GameObject::noCostume: return "st_start_character.png";
        case 0: return "st_start_character4.png";
        case 1: return "st_start_character5.png";
        case 2: return "st_start_character2.png";
        case 3: return "st_start_character3.png";
        default: return "st_start_character1.png";
    }
}

bool speaks(Global::Type language) {
    return GlobalString::get().getGlobalType() == language;
}

// Japanese lowers the numbers on the bars by 2, English raises them by 2, and other languages
// leave them in place.
Vec2 barLabelLift() {
    return {0, speaks(Global::ja) ? -2 : speaks(Global::en) ? 2 : 0};
}

Vec2 darkLabelLift() {
    return {0, speaks(Global::ja) ? 0 : 2};
}

Gauge litGauge(Node& hud, const char* frame, Vec2 position, const Gauge::Mask& mask, Vec2 maskAt) {
    return {hud, hudZ::gauges, {{frame, position}}, mask, maskAt};
}

void showAmount(Gauge& gauge, CountLabel& label, float value, float maximum) {
    gauge.setFill(gaugeShare(value, maximum));
    label.show(toInt(value), toInt(maximum));
}

}  // namespace

// The gauge fills anew within each level. If a level runs from 100 to 200, an energy of 150 gives
// 50 / 100 = 0.5. The level has to be at least 1, as the bounds are read from level - 1.
float darkEnergyFill(int energy, int maximum) {
    const auto level = static_cast<std::size_t>(getDarkEnergyLevel(energy));
    const int lowerBound = darkLevelBounds[level - 1];
    // The last level has no next bound, and reading one would run past the end. The energy is
    // measured against the level's own lower bound instead: 300 over 250 is capped at 1.
    if (energy >= maximum || level == darkLevelBounds.size()) return gaugeShare(energy, lowerBound);
    return gaugeShare(energy - lowerBound, darkLevelBounds[level] - lowerBound);
}

// The masks of life and mana begin at their full travel, just where a fill of 1 puts them, so a
// hero at full strength needs no repaint.
HeroPanel::HeroPanel(Node& hud, Node& frame, int costume)
    : life_(litGauge(hud, "st_start_gauge1_on.png", lifePosition, {"lifemanaMask.png", lifePosition, barTravel},
                     lifePosition + barTravel)),
      mana_(litGauge(hud, "st_start_gauge2_on.png", manaPosition, {"lifemanaMask.png", manaPosition, barTravel},
                     manaPosition + barTravel)),
      exp_(litGauge(hud, "st_start_gauge3_on.png", expPosition, {"expMask.png", expPosition, expTravel}, firstExpMask)),
      dark_(litGauge(hud, "st_start_gauge4_on.png", darkPosition, {"darkMask.png", emptyDarkMask, darkTravel},
                     firstDarkMask)),
      lifeLabel_(hud, lifePosition + barLabelLift(), hudZ::numbers),
      manaLabel_(hud, manaPosition + barLabelLift(), hudZ::numbers),
      levelLabel_(place(&hud, BitmapLabel::create("a.fnt", " "), levelPosition, hudZ::numbers)),
      darkLevelLabel_(place(&hud, BitmapLabel::create("c.fnt", " "), darkPosition + darkLabelLift(), hudZ::numbers)),
      pointLabel_(addLabel(&hud, localized(speaks(Global::en) ? "g_pointGet" : "g_getPoint"),
                           {winCenter().x, pointLabelY}, {.size = pointLabelSize, .color = colors::title})),
      darkGlow_(addSprite(&hud, "st_start_gauge4_glow.png", darkPosition, hudZ::darkGlow)) {
    addSprite(&frame, portraitFrame(costume), portraitPosition);
    addSprite(&frame, "st_start_gauge1_off.png", lifePosition);
    addSprite(&frame, "st_start_gauge2_off.png", manaPosition);
    addSprite(&frame, "st_start_gauge3_off.png", expPosition);
    addSprite(&frame, "st_start_gauge4_off.png", darkPosition);
    // This text and the glow are hidden by opacity and not by visibility, because the fades that
    // show them work on it.
    pointLabel_->setOpacity(0);
    darkGlow_->setOpacity(0);
}

HeroPanel::~HeroPanel() = default;

void HeroPanel::recreateGauges() {
    for (Gauge* gauge : {&life_, &mana_, &exp_, &dark_}) gauge->recreate();
}

void HeroPanel::show(const GameObject& hero) {
    showLevel(hero.level());
    showAmount(life_, lifeLabel_, hero.stat(Stat::life), hero.stat(Stat::maxLife));
    showAmount(mana_, manaLabel_, hero.stat(Stat::mana), hero.stat(Stat::maxMana));
    showDarkEnergy(hero);
    exp_.setFill(gaugeShare(hero.stat(Stat::exp), hero.stat(Stat::needExp)));
}

void HeroPanel::showLevel(int level) {
    using namespace act;
    // Has to be read before changesTo takes in the new level. At the first show it falls back to
    // the level itself, so the label is written but nothing is announced.
    const int before = level_.valueOr(level);
    if (!level_.changesTo(level)) return;
    levelLabel_->setString(fmt::format("Lv.{}", level));
    // A dungeon that is begun again takes back the levels gained in it, which is nothing to announce.
    if (level <= before) return;

    // Only the English text names the level; the others keep the one set in the constructor.
    if (speaks(Global::en)) pointLabel_->setString(formatText(localized("g_pointGet"), level));
    // If a second level comes within the three seconds, the first one's fade would otherwise cut
    // its text short.
    pointLabel_->stopAllActions();
    pointLabel_->setOpacity(255);
    pointLabel_->runAction(sequence({delay(pointSeconds), fadeOut(fadeSeconds)}));
}

void HeroPanel::showDarkEnergy(const GameObject& hero) {
    using namespace act;
    const int maximum = toInt(hero.stat(Stat::maxDarkEnergy));
    // A hero without dark energy gets -1, which differs from a real level 0, so going from one to
    // the other still rewrites the label.
    const int level = maximum > 0 ? toInt(hero.stat(Stat::darkEnergyLevel)) : -1;
    if (darkLevel_.changesTo(level)) darkLevelLabel_->setString(maximum > 0 ? std::to_string(level) : " ");

    const int energy = toInt(hero.stat(Stat::darkEnergy));
    const int before = darkEnergy_.valueOr(0);
    // The maximum is checked first, so that energy is not noted as shown while there is no gauge
    // to fill.
    if (maximum <= 0 || !darkEnergy_.changesTo(energy)) return;

    dark_.setFill(darkEnergyFill(energy, maximum));
    // A pulse still running would fade out the steady glow of a full gauge.
    darkGlow_->stopAllActions();
    // At the maximum the glow stays lit, a smaller rise makes it pulse once, and a fall lets it
    // fade. The first energy is compared with 0, so it counts as a rise if it is above that.
    if (energy >= maximum) {
        darkGlow_->runAction(fadeIn(fadeSeconds));
    } else if (energy > before) {
        darkGlow_->runAction(sequence({fadeIn(fadeSeconds), fadeOut(fadeSeconds)}));
    } else {
        darkGlow_->runAction(fadeOut(fadeSeconds));
    }
}

}  // namespace dusk
