#pragma once

namespace engine {
class ScrollRect;
}

namespace game {

// Glides a vertical list back to its top on real time, ending any glide still under way.
void GlideToTop(engine::ScrollRect& scroll, float seconds);

}  // namespace game
