/*
 * Steps, ends and clears effects in index walks that may nest, since a running effect can call
 * back into its own list. An ended effect is only flagged as dropped, and the outermost walk
 * erases the flagged entries. The running flag keeps a nested walk from entering an effect that is
 * still on the call stack.
 */
#include "world/objects/EffectList.h"

#include "world/World.h"
#include "world/effects/ExSkillEffect.h"

namespace dusk {

namespace {

constexpr std::size_t floodSize = 1000;

}  // namespace

EffectList::EffectList() = default;
EffectList::~EffectList() = default;

ExSkillEffect& EffectList::add(std::unique_ptr<ExSkillEffect> effect) {
    entries_.push_back({std::move(effect), World::get()->triggers.depth()});
    return *entries_.back().effect;
}

bool EffectList::isFlooded() const {
    return entries_.size() >= floodSize;
}

void EffectList::update() {
    if (entries_.empty()) return;

    ++walks_;
    // The size is read again on each pass, so an effect added by a running one is reached in this
    // same walk.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dropped && !entries_[i].running) run(i);
    }
    finishWalk();
}

void EffectList::discardAll() {
    ++walks_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dropped) drop(i);
    }
    finishWalk();
}

std::vector<ExSkillEffect*> EffectList::all() const {
    return select([](const ExSkillEffect&) { return true; });
}

// An entry is named by its index throughout, because a running effect may make the vector grow.

void EffectList::run(std::size_t index) {
    // Restores the trigger depth noted in `add`, so that what the effect sets off counts from
    // there.
    const TriggerChain::Scope scope(World::get()->triggers, entries_[index].triggerDepth);
    ExSkillEffect& effect = *entries_[index].effect;

    entries_[index].running = true;
    const bool started = effect.begin();
    const bool lasts = started && effect.update();
    if (started && !lasts) effect.end();
    entries_[index].running = false;

    if (!lasts) drop(index);
}

void EffectList::endEarly(std::size_t index) {
    ExSkillEffect& effect = *entries_[index].effect;
    // `run` or an outer `endEarly` is still using this effect further up the stack, so it may not
    // be dropped here.
    if (entries_[index].running) return effect.reserveDelete();

    if (effect.begun) {
        const TriggerChain::Scope scope(World::get()->triggers, entries_[index].triggerDepth);
        entries_[index].running = true;
        effect.finishNow();
        entries_[index].running = false;
    }
    drop(index);
}

void EffectList::drop(std::size_t index) {
    ExSkillEffect& effect = *entries_[index].effect;
    effect.referenceRelease();
    effect.cutLinks();
    entries_[index].dropped = true;
}

void EffectList::finishWalk() {
    // A nested walk only lowers the count from 2 to 1 and leaves the indices of the outer walk
    // valid.
    if (--walks_ == 0) std::erase_if(entries_, [](const Entry& entry) { return entry.dropped; });
}

}  // namespace dusk
