/*
 * Fills the offer's texts from the last uncompleted area and acts on the three buttons while the
 * dialog is enabled. Accepting the offer collects the mutagen first, then leaves the completion to
 * the open map's layout, or records levels and area here when there is no layout to play it.
 * Progress is read again at each click, not kept from Setup.
 */
#include "nests/ui/ZombieNestsCpBalanceRewardDialog.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/ui/ZombieNestsAreaLayoutWidget.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "persistence/records/ZombieNestsData.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// Without a button the subscription is left as it was, so a missing button does not keep the
// others from working.
void Subscribe(engine::ScopedSubscription& subscription, const engine::Ref<Button>& button,
               std::function<void()> action) {
    if (Button* target = button.Get()) {
        subscription = engine::ScopedSubscription(target->OnClick, std::move(action));
    }
}

}  // namespace

void ZombieNestsCpBalanceRewardDialog::Describe(
    engine::Schema<ZombieNestsCpBalanceRewardDialog>& s) {
    s.Field("secondaryCloseButton", &ZombieNestsCpBalanceRewardDialog::secondaryCloseButton);
    s.Field("startLevelButton", &ZombieNestsCpBalanceRewardDialog::startLevelButton);
    s.Field("autoCompleteAreaButton", &ZombieNestsCpBalanceRewardDialog::autoCompleteAreaButton);
    s.Field("autoCompleteAreaText", &ZombieNestsCpBalanceRewardDialog::autoCompleteAreaText);
    s.Field("autoCompleteAreaButtonText",
            &ZombieNestsCpBalanceRewardDialog::autoCompleteAreaButtonText);
    s.Field("mutagenRewardText", &ZombieNestsCpBalanceRewardDialog::mutagenRewardText);
}

void ZombieNestsCpBalanceRewardDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsCpBalanceRewardDialog::Construct);
}

void ZombieNestsCpBalanceRewardDialog::Construct(IZombieNestsCoreFacade& nestsCore,
                                                 ILocalizationService& localization) {
    core_ = &nestsCore;
    localization_ = &localization;
}

void ZombieNestsCpBalanceRewardDialog::Setup() {
    if (core_ == nullptr) {
        return;
    }
    IZombieNestsLevels& levels = core_->Levels();
    const int area = levels.GetLastUncompletedAreaNumber();
    // Both localized texts take the area number as their argument 0, so one set of values serves
    // them.
    TextValues values;
    values[0] = std::to_string(area);
    if (engine::Text* text = autoCompleteAreaText.Get()) {
        text->SetText(
            localization_->GetLocalizedString("ZOMBIE_NESTS_CP_BALANCE_REWARD_INFO", values));
    }
    if (engine::Text* text = autoCompleteAreaButtonText.Get()) {
        text->SetText(localization_->GetLocalizedString("AUTOCOMPLETE_AREA", values));
    }
    if (engine::Text* text = mutagenRewardText.Get()) {
        text->SetText(std::to_string(levels.GetMutagenForUncompletedArea(area)));
    }
}

// Uses core_ unchecked: OnEnable subscribes the buttons only once Construct has set it.
void ZombieNestsCpBalanceRewardDialog::HandleStartLevel() {
    core_->StartZombieNest(core_->Levels().GetLastUncompletedLevelNumber(), true, -1);
}

void ZombieNestsCpBalanceRewardDialog::HandleAutoComplete() {
    Close();
    IZombieNestsLevels& levels = core_->Levels();
    // Read before any level is completed, because completing levels moves the progress this number
    // comes from. The loop bound, CompleteArea and the layout all need the same area.
    const int area = levels.GetLastUncompletedAreaNumber();
    // Collecting takes no area or level, so it depends on the recorded progress and has to come
    // before the levels are completed.
    levels.CollectTotalMutagenForArea();
    IUIManager* ui = GetUIManager();
    auto* map = ui != nullptr ? ui->GetDialog<ZombieNestsMapDialog>() : nullptr;
    // A dialog that is found but not active does not count as open; the levels are then recorded
    // below.
    const bool mapOpen = map != nullptr && map->IsActive();
    if (ZombieNestsAreaLayoutWidget* layout = mapOpen ? map->AreaLayoutWidget() : nullptr) {
        // The map dissolves the remaining levels, slides on and records the area.
        layout->SetupAutoCompleteArea(area).Forget();
        return;
    }
    // Level numbers run on across areas. With 5 nests per area and area 3 the last level is 15, so
    // a player whose first open level is 13 gets 13, 14 and 15 completed. The start is read once,
    // so the progress made inside the loop does not shift it.
    for (int level = levels.GetLastUncompletedLevelNumber();
         level <= levels.GetAreaNestsCount() * area; ++level) {
        levels.CompleteLevel(level);
    }
    levels.CompleteArea(area);
    // Shown at once: no map is there to play it.
    core_->Saves().GetZombieNestsSaveData().LastLevelCompletionProcessed = true;
    // An open map gets here only when it has no layout widget. Its Setup comes after the recording
    // so that it works from the new progress.
    if (mapOpen) {
        map->Setup();
    }
}

void ZombieNestsCpBalanceRewardDialog::OnEnable() {
    Dialog::OnEnable();
    if (core_ == nullptr) {
        return;
    }
    Subscribe(closeClicked_, secondaryCloseButton, [this] { Close(); });
    Subscribe(startClicked_, startLevelButton, [this] { HandleStartLevel(); });
    Subscribe(autoCompleteClicked_, autoCompleteAreaButton, [this] { HandleAutoComplete(); });
}

// The handlers capture this dialog, so they are dropped whenever it is disabled and subscribed
// anew in OnEnable.
void ZombieNestsCpBalanceRewardDialog::OnDisable() {
    closeClicked_.Reset();
    startClicked_.Reset();
    autoCompleteClicked_.Reset();
    Dialog::OnDisable();
}

}  // namespace game
