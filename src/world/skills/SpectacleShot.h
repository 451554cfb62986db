#pragma once

namespace dusk {

class GameObject;

/// Scatters one shot of a volley, so that the shots are not all drawn on one spot.
/// `kind` is the size of the volley; a lone shot is left where it is.
void modifySpectacleShot(GameObject* object, int kind);

}  // namespace dusk
