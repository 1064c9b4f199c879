/*
 * Fills one pooled cell with a picture, an amount and a background chosen by two questions: crate
 * or plain resource, and Elite or another tier. Setup begins with Cleanup, which goes through
 * KeepTextPosition so that the amount text's starting place is recorded before anything moves it.
 * The total, key and crate flag stay behind for the accessors.
 */
#include "liveops/battlepass/ui/BattlepassRewardPreviewWidget.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/utils/NumberText.h"
#include "liveops/battlepass/ui/BattlepassViews.h"
#include "liveops/battlepass/ui/Shown.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

using battlepass_ui::SetShown;
void BattlepassRewardPreviewWidget::Describe(engine::Schema<BattlepassRewardPreviewWidget>& s) {
    using W = BattlepassRewardPreviewWidget;
    s.Field("icon", &W::icon);
    s.Field("background", &W::background);
    s.Field("totalAmountText", &W::totalAmountText);
    s.Field("glow", &W::glow);
    s.Field("rays", &W::rays);
    s.Field("outline", &W::outline);
    s.Field("rGradeMark", &W::rGradeMark);
    s.Field("effect", &W::effect);
}

// The position is read once and then kept, because a later read could return a place already
// shifted by the crate offset. While the text or its RectTransform is missing nothing is stored,
// and the next call tries again.
void BattlepassRewardPreviewWidget::KeepTextPosition() {
    if (defaultTextPosition_.has_value()) {
        return;
    }
    if (auto* text = totalAmountText.Get()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(text->transform())) {
            defaultTextPosition_ = rect->AnchoredPosition();
        }
    }
}

void BattlepassRewardPreviewWidget::Cleanup() {
    KeepTextPosition();
    if (auto* text = totalAmountText.Get(); text != nullptr && defaultTextPosition_) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(text->transform())) {
            rect->SetAnchoredPosition(*defaultTextPosition_);
        }
    }
    totalAmount_ = 0;
}

void BattlepassRewardPreviewWidget::Setup(const BattlepassPreviewCell& cell,
                                          const SpriteAddress& shownIcon,
                                          const BattlepassPurchaseWidgetConfig& config,
                                          BattlepassType type) {
    Cleanup();
    totalAmount_ = cell.total;
    resourceKey_ = cell.resourceKey;
    crate_ = cell.crate;
    const bool elite = type == BattlepassType::Elite;
    if (engine::Text* text = totalAmountText.Get()) {
        text->SetText(Extensions::ToPrettyNumber(totalAmount_, 10000));
        // Only crates shift the text, and they start from the stored default, so repeated setups
        // do not add up: a default x of 10 and an offset of 5 give 15 every time. A resource cell
        // reused after a crate relies on the Cleanup above to be back at 10.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(text->transform());
            rect != nullptr && crate_ && defaultTextPosition_) {
            rect->SetAnchoredPosition(*defaultTextPosition_ + config.amountTextOffset);
        }
    }
    ShowSprite(icon.Get(), shownIcon);
    const float side = crate_ ? config.bigRewardSize : config.smallRewardSize;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->SetSizeDelta({side, side});
    }
    ShowSprite(background.Get(), crate_ ? (elite ? config.bigRewardEliteBackgroundSprite
                                                 : config.bigRewardPremiumBackgroundSprite)
                                        : (elite ? config.smallRewardEliteBackgroundSprite
                                                 : config.smallRewardPremiumBackgroundSprite));
    SetShown(glow.Get(), crate_);
    SetShown(rays.Get(), crate_);
    SetShown(effect, crate_);
    if (crate_) {
        if (engine::Image* tint = glow.Get()) {
            tint->SetColor(elite ? config.eliteGlowColor : config.premiumGlowColor);
        }
        if (engine::Image* tint = rays.Get()) {
            tint->SetColor(elite ? config.eliteRaysColor : config.premiumRaysColor);
        }
    }
    const bool rGrade = crate_ && cell.crateType == CrateType::R_PowerfulCrate;
    SetShown(rGradeMark, rGrade);
    SetShown(outline, rGrade);
    // Both powerful kinds move to the front of the sibling order while being set up, so when
    // several cells qualify, the one set up last ends up first.
    if (crate_ && (cell.crateType == CrateType::PowerfulCrate || rGrade)) {
        transform()->SetAsFirstSibling();
    }
}

}  // namespace game
