/*
 * Each frame this builds one line of text from the open ladder's state and prints it when it
 * differs from the line printed last. That remembered line has a second use: while it is not
 * empty, a ladder has been reported and its closing is still to be told.
 */
#include "app/ashcamp/SandwichTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/records/OfferConfig.h"
#include "economy/ui/RewardDialog.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/EnumInfo.h"
#include "shop/offers/dialogs/SandwichOfferDialog.h"
#include "shop/sandwich/SandwichOfferLayoutWidget.h"

namespace ashcamp {

void SandwichTrace::AfterFrame(const game::IUIManager& ui) {
    const auto* dialog = ui.GetBuiltDialog<game::SandwichOfferDialog>();
    const game::SandwichOfferLayoutWidget* ladder =
        dialog != nullptr && dialog->IsActive() ? dialog->layoutWidget.Get() : nullptr;
    // With line_ empty nothing has been printed since the last closing, so a dialog that closes
    // before its ladder came to rest leaves no closed line either.
    if (ladder == nullptr) {
        if (!line_.empty()) {
            line_.clear();  // the next opening is traced afresh
            std::printf("shop: sandwich ladder closed\n");
            std::fflush(stdout);
        }
        return;
    }
    const engine::RectTransform* content = ladder->GetRectTransform();
    const auto& steps = ladder->Elements();
    const auto current = std::find(steps.begin(), steps.end(), ladder->CurrentElement());
    // A moving content would give a new position, and so a new line, on nearly every frame. A
    // current element that is not among the steps has no number to print.
    if (content == nullptr || current == steps.end() ||
        engine::TweenManager::Current().IsTweening(static_cast<const engine::Object*>(content))) {
        return;
    }
    const auto* reward = ui.GetDialog<game::RewardDialog>();
    // The distance from the first step is counted from 0, so index 1 of 14 prints as step 2 of 14.
    // Rounding the place keeps a drift from 219.8 to 220.1 from counting as a new one.
    const std::string line = "sandwich ladder " + game::EnumText(ladder->ShownOffer()) +
                             " on step " + std::to_string(current - steps.begin() + 1) + " of " +
                             std::to_string(steps.size()) + " at " +
                             std::to_string(std::lround(content->AnchoredPosition().y)) +
                             (reward != nullptr && reward->IsActive() ? ", reward shown" : "");
    if (line != line_) {
        line_ = line;
        std::printf("shop: %s\n", line.c_str());
        std::fflush(stdout);
    }
}

}  // namespace ashcamp
