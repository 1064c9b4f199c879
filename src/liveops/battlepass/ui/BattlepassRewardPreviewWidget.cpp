#include "liveops/battlepass/ui/BattlepassRewardPreviewWidget.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/utils/NumberText.h"
#include "liveops/battlepass/ui/BattlepassViews.h"
#include "liveops/battlepass/ui/Shown.h"

namespace game {

using battlepass_ui::SetShown;
void BattlepassRewardPreviewWidget::Describe(engine::Schema<BattlepassRewardPreviewWidget>& s) {
    using W = BattlepassRewardPreviewWidget;
    s.Field("totalAmountText", &W::totalAmountText);
    s.Field("glow", &W::glow);
    s.Field("rays", &W::rays);
    s.Field("outline", &W::outline);
    s.Field("rGradeMark", &W::rGradeMark);
    s.Field("effect", &W::effect);
}

void BattlepassRewardPreviewWidget::Setup(const BattlepassPreviewCell& cell,
                                          const BattlepassPurchaseWidgetConfig& config) {
    totalAmount_ = cell.total;
    resourceKey_ = cell.resourceKey;
    crate_ = cell.crate;
    if (engine::Text* text = totalAmountText.Get()) {
        text->SetText(Extensions::ToPrettyNumber(totalAmount_, 10000));
    }
    const float side = crate_ ? config.bigRewardSize : config.smallRewardSize;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->SetSizeDelta({side, side});
    }
    SetShown(glow, crate_);
    SetShown(rays, crate_);
    SetShown(effect, crate_);
    const bool rGrade = crate_ && cell.crateType == CrateType::R_PowerfulCrate;
    SetShown(rGradeMark, rGrade);
    SetShown(outline, rGrade);
    if (crate_ && (cell.crateType == CrateType::PowerfulCrate || rGrade)) {
        transform()->SetAsFirstSibling();
    }
}

}  // namespace game
