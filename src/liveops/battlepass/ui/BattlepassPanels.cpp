/*
 * Fills three panels of the pass: progress, overflow keys and the end of the season. The first two
 * turn the service's state into a view value and copy it into optional scene references, so a
 * missing text or bar is skipped. The overflow panel also redraws itself after a level skip or a
 * successful claim, while the progress panel changes only when Setup is called. The overflow and
 * season end panels subscribe in Construct and drop their handlers as a scene change starts.
 */
#include "liveops/battlepass/ui/BattlepassPanels.h"

#include "engine/device/DeviceActions.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "liveops/battlepass/BattlepassOverflow.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "liveops/battlepass/ui/BattlepassViews.h"
#include "liveops/battlepass/ui/Shown.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

using battlepass_ui::SetShown;

// Lets callers write to an optional text without a check of their own; an unset reference is
// ignored.
void SetText(engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) {
        target->SetText(std::move(value));
    }
}

}  // namespace

void BattlepassProgressWidget::Describe(engine::Schema<BattlepassProgressWidget>& s) {
    s.Field("count", &BattlepassProgressWidget::count);
    s.Field("nextLevelText", &BattlepassProgressWidget::nextLevelText);
    s.Field("progressBar", &BattlepassProgressWidget::progressBar);
}

void BattlepassProgressWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BattlepassProgressWidget::Construct);
}

void BattlepassProgressWidget::Construct(IBattlepassService& pass) {
    pass_ = &pass;
}

// Without a season the panel keeps what it last showed. Otherwise count, fill and next level come
// from one view, so they describe the same moment.
void BattlepassProgressWidget::Setup() {
    if (pass_ == nullptr || pass_->Season() == nullptr) {
        return;
    }
    const BattlepassProgressView view = ProgressViewOf(*pass_);
    SetText(count, view.count);
    if (ProgressBar* bar = progressBar.Get()) {
        bar->DirectValue(view.fill);
    }
    if (engine::Text* next = nextLevelText.Get()) {
        // The parent is switched rather than the text, so whatever surrounds the next level's
        // number disappears with it. The text therefore has to sit under a parent object.
        next->transform()->Parent()->gameObject()->SetActive(!view.nextLevel.empty());
        next->SetText(view.nextLevel);
    }
}

void BattlepassOverflowWidget::Describe(engine::Schema<BattlepassOverflowWidget>& s) {
    using W = BattlepassOverflowWidget;
    s.Field("disabledHolder", &W::disabledHolder);
    s.Field("enabledHolder", &W::enabledHolder);
    s.Field("claimableHolder", &W::claimableHolder);
    s.Field("outOfStockHolder", &W::outOfStockHolder);
    s.Field("progressBar", &W::progressBar);
    s.Field("progressText", &W::progressText);
    s.Field("claimCountText", &W::claimCountText);
    s.Field("maxRewardText", &W::maxRewardText);
    s.Field("claimButton", &W::claimButton);
}

void BattlepassOverflowWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BattlepassOverflowWidget::Construct);
}

// claimButton has to be assigned before this runs, or its click is never connected.
void BattlepassOverflowWidget::Construct(IBattlepassService& pass,
                                         ILocalizationService& localization,
                                         ISceneService& scenes) {
    pass_ = &pass;
    localization_ = &localization;
    // A skipped level can change which overflow panel applies, so the widget redraws without
    // waiting for its owner.
    subscriptions_.emplace_back(pass.OnLevelSkipped(), [this] { Setup(); });
    if (Button* button = claimButton.Get()) {
        subscriptions_.emplace_back(button->OnClick, [this] { Claim(); });
    }
    // After this the claim button and level skips no longer reach the widget; only another
    // Construct would subscribe them again.
    subscriptions_.emplace_back(scenes.OnSceneChangeStarted(), [this] { subscriptions_.clear(); });
}

// Hides all four holders and then shows the one the view names, so two states never stay on
// together after a redraw.
void BattlepassOverflowWidget::Setup() {
    if (pass_ == nullptr || pass_->Season() == nullptr) {
        return;
    }
    // The list holds pointers so that the loop works on the members themselves and not on copies
    // of the references.
    for (auto* holder : {&disabledHolder, &enabledHolder, &claimableHolder, &outOfStockHolder}) {
        SetShown(*holder, false);
    }
    const BattlepassOverflowView view = OverflowViewOf(*pass_);
    switch (view.panel) {
        case BattlepassOverflowPanel::Disabled:
            SetShown(disabledHolder, true);
            SetText(maxRewardText, "<size=80%>" + localization_->GetLocalizedString("EARN_UP") +
                                       "</size> <color=green>" + std::to_string(view.maxRewards) +
                                       "</color>");
            break;
        case BattlepassOverflowPanel::Claimable:
            SetShown(claimableHolder, true);
            SetText(claimCountText, "<size=90%>" + localization_->GetLocalizedString("CLAIM") +
                                        "</size> <color=green>" + std::to_string(view.claimable) +
                                        "</color>");
            break;
        case BattlepassOverflowPanel::OutOfStock:
            SetShown(outOfStockHolder, true);
            break;
        case BattlepassOverflowPanel::Enabled:
            SetShown(enabledHolder, true);
            if (ProgressBar* bar = progressBar.Get()) {
                // The bar shows the share still left, so it shrinks as keys run out: 15 left of 20
                // gives 0.75. The casts come before the division, as whole numbers would give 0
                // for anything below the full amount, and a maximum of zero gives an empty bar
                // instead of a division by zero.
                bar->DirectValue(view.maxRewards > 0 ? static_cast<float>(view.left) /
                                                           static_cast<float>(view.maxRewards)
                                                     : 0.0F);
            }
            SetText(progressText, "<size=120%><color=yellow>" + std::to_string(view.left) +
                                      "</size></color> " +
                                      localization_->GetLocalizedString("REMAINING"));
            break;
    }
    // An empty key leaves the earlier text in place. Claim shows this text when there is nothing
    // to collect.
    if (!view.infoKey.empty()) {
        infoText_ = localization_->GetLocalizedString(view.infoKey);
    }
}

// Tries to collect first and redraws on success. On refusal it explains why with the text the last
// Setup stored, placed at the claim button.
void BattlepassOverflowWidget::Claim() {
    if (pass_ == nullptr) {
        return;
    }
    // TryCollectOverflow reports what it gave through these two; here only its result matters,
    // since Setup reads the new state from the service.
    const ResourceBaseConfig* keys = nullptr;
    int amount = 0;
    if (pass_->Overflow().TryCollectOverflow(keys, amount)) {
        Setup();
        return;
    }
    IUIManager* ui = GetUIManager();
    auto* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    if (info != nullptr && claimButton.Get() != nullptr) {
        info->Show(claimButton->transform()->Position(), infoText_, 1.0F);
    }
}

void SeasonEndedWidget::Describe(engine::Schema<SeasonEndedWidget>& s) {
    s.Field("storeUrl", &SeasonEndedWidget::storeUrl);
    s.Field("updateSeasonButton", &SeasonEndedWidget::updateSeasonButton);
    s.Field("closeButton", &SeasonEndedWidget::closeButton);
}

void SeasonEndedWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SeasonEndedWidget::Construct);
}

// Both buttons are optional, but have to be assigned before this call to be connected. The
// handlers are tied to the scene and not to visibility, so they survive Close and work if the
// panel is shown again.
void SeasonEndedWidget::Construct(ISceneService& scenes, engine::IDeviceActions& device) {
    device_ = &device;
    if (Button* button = updateSeasonButton.Get()) {
        subscriptions_.emplace_back(button->OnClick, [this] { OnUpdateSeasonClicked(); });
    }
    if (Button* button = closeButton.Get()) {
        subscriptions_.emplace_back(button->OnClick, [this] { Close(); });
    }
    subscriptions_.emplace_back(scenes.OnSceneChangeStarted(), [this] { subscriptions_.clear(); });
}

// Only hides the panel; nothing is released.
void SeasonEndedWidget::Close() {
    gameObject()->SetActive(false);
}

// The address is handed over exactly as the scene data set it.
void SeasonEndedWidget::OnUpdateSeasonClicked() {
    if (device_ != nullptr) {
        device_->OpenUrl(storeUrl);
    }
}

}  // namespace game
