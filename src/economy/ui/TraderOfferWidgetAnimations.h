#pragma once

#include <functional>

#include "economy/ui/ListEntryAnimations.h"
#include "engine/schema/Schema.h"

namespace game {

class TraderDialog;

// A trade row's growing in, its vanishing after its claim and its highlight when the list
// focuses it; the trader dialog's curves and durations drive them, in real time.
class TraderOfferWidgetAnimations final : public ListEntryAnimations {
public:
    static constexpr float POP = 0.1F;
    static constexpr float CONTENT_GLOW_PEAK = 0.03F;

    static void Describe(engine::Schema<TraderOfferWidgetAnimations>& s);

    // Grows from nothing after `delay` seconds.
    void PlayOpenAnimation(const TraderDialog& dialog, float delay);
    void PlayDisappearAnimation(const TraderDialog& dialog, std::function<void()> done);
    void PlayHighlightAnimation() { PlayHighlight(POP, CONTENT_GLOW_PEAK); }
};

}  // namespace game
