/*
 * Forwards each request to the static SpriteFlight::Show, keeping no state.
 */
#include "audiofx/vfx/SceneSpriteFlight.h"

#include "audiofx/vfx/SpriteFlight.h"

namespace game {

void SceneSpriteFlight::Show(SpriteFlightData data) {
    SpriteFlight::Show(data);
}

}  // namespace game
