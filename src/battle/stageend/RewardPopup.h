#pragma once

#include "engine/ui/Handler.h"

/// The small popups that present one reward each: a title, its icon, its name and a button that works once.
namespace dusk {

class CpHiredMan;
class ExItem;
struct HeroSkill;

Node* makeCompanionPopup(CpHiredMan& companion, Handler onConfirm);
Node* makeSpellPopup(const HeroSkill& spell, Handler onConfirm);
Node* makeItemPopup(const ExItem& item, Handler onConfirm);

}  // namespace dusk
