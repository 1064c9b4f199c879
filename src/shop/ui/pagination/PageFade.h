#pragma once

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

// A page shown or hidden by its canvas group: nothing when it already has the alpha, else
// interactable as it shows, fading linearly in 0.13 s of real time (at once when instant).
void FadePage(engine::CanvasGroup* group, bool show, bool instant);

}  // namespace game
