#pragma once

#include "popup/ConfirmLayer.h"

namespace dusk {

/// A plain confirmation, set aside for buying a costume. The costumes page does not ask yet.
class BuyCostumeLayer : public ConfirmLayer {};

}  // namespace dusk
