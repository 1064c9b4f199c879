#pragma once

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The fold the map's progress popups share once their action is done, on unscaled time with an
// out-sine ease: the timer fades out and the bar shrinks to nothing over half the duration, the
// background narrows to its closed width over all of it. Running tweens of those parts stop
// first; missing parts are skipped.
void FoldProgressPopup(engine::Text* timer, engine::RectTransform* bar,
                       engine::RectTransform* background, float closedWidth, float duration);

}  // namespace game
