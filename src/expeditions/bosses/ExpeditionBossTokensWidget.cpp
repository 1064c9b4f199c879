/*
 * Keeps the token counter and its timer up to date and starts the first boss's introduction.
 * Inventory changes refresh the amount, Process refreshes the timer, and each dialog opening
 * decides whether the widget shows at all. Two checkpoints steer the first openings: one records
 * that the starting tokens were granted, the other that the introduction finished, so the
 * introduction can replay without a second grant. The balance configuration supplies the limit,
 * which is also the size of that grant.
 */
#include "expeditions/bosses/ExpeditionBossTokensWidget.h"

#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossTokensService.h"
#include "config/IConfigsService.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "expeditions/bosses/BossRequirements.h"
#include "expeditions/bosses/ExpeditionBossTokensAnimation.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"

namespace game {

void ExpeditionBossTokensWidget::Describe(engine::Schema<ExpeditionBossTokensWidget>& s) {
    s.Field("timerHolder", &ExpeditionBossTokensWidget::timerHolder);
    s.Field("amountText", &ExpeditionBossTokensWidget::amountText);
    s.Field("timerText", &ExpeditionBossTokensWidget::timerText);
}

void ExpeditionBossTokensWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionBossTokensWidget::Construct);
}

void ExpeditionBossTokensWidget::Construct(
    IBossFacade& bossFacade, IConfigsService& configs, IInventory& inventory,
    ILocalizationService& localization, ISceneService& sceneService,
    ICheckpointService& checkpoints, IFeatureUnlocks& featureUnlocks, ISaveDataService& saves) {
    bossFacade_ = &bossFacade;
    configs_ = &configs;
    inventory_ = &inventory;
    localization_ = &localization;
    checkpoints_ = &checkpoints;
    featureUnlocks_ = &featureUnlocks;
    saves_ = &saves;
    // The amount follows the inventory from injection on, not only while the widget is enabled.
    inventoryChanged_ =
        engine::ScopedSubscription(inventory.OnAnyResourceChanged(), [this] { RefreshText(); });
    // The start of a scene change ends both subscriptions, this one included, so later inventory
    // changes no longer touch the text.
    sceneChangeStarted_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        inventoryChanged_ = {};
        sceneChangeStarted_ = {};
    });
}

void ExpeditionBossTokensWidget::Awake() {
    // The animation is looked up on this same object and may be absent; OnDialogOpen then grants
    // the tokens but plays nothing.
    bossTokensAnimation_ = GetComponent<ExpeditionBossTokensAnimation>();
}

std::string ExpeditionBossTokensWidget::CounterText(int tokens, int limit) {
    // With 3 tokens and a limit of 5 this gives "3 / 5".
    return std::to_string(tokens) + " / " + std::to_string(limit);
}

int ExpeditionBossTokensWidget::Tokens() {
    const Resource* tokens = inventory_->GetResource(boss_requirements::kBossTokenKey);
    // A missing token resource counts as 0 tokens, so the counter and timer still work.
    return tokens != nullptr ? tokens->Amount() : 0;
}

int ExpeditionBossTokensWidget::Limit() {
    return configs_->RemoteGameConfig().bossesBalance.bossTokensLimit;
}

void ExpeditionBossTokensWidget::RefreshText() {
    if (engine::Text* text = amountText.Get()) {
        text->SetText(CounterText(Tokens(), Limit()));
    }
}

void ExpeditionBossTokensWidget::OnDialogOpen() {
    // A null pointer here means Construct has not run, so none of the services used below are set
    // either.
    if (featureUnlocks_ == nullptr) {
        return;
    }
    if (!featureUnlocks_->IsUnlocked(FeatureTypeId::Bosses)) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);  // hidden at an opening before the unlock
    // Once the introduction is complete, an opening only refreshes the amount and skips both the
    // grant and the animation.
    if (checkpoints_->IsCheckpointCompleted(ExpeditionBossTokensAnimation::kFirstBossOpen)) {
        RefreshText();
        return;
    }
    // The grant is made once; an introduction cut short replays without it.
    if (!checkpoints_->IsCheckpointCompleted(kFirstBossTokensGranted)) {
        if (Resource* tokens = inventory_->GetResource(boss_requirements::kBossTokenKey)) {
            tokens->Add(Limit(), kGrantSource);
            // The grant is handed to the save service before its checkpoint is completed, so the
            // checkpoint is not set ahead of the tokens it stands for.
            saves_->SaveData(saves_->LoadData<InventorySaveData>());
            checkpoints_->CompleteCheckpoint(kFirstBossTokensGranted);
        } else {
            // Not recorded as made, so a later opening with the resource grants them.
            engine::log::Error(std::string("[ExpeditionBossTokensWidget] No \"") +
                               boss_requirements::kBossTokenKey +
                               "\" resource in the inventory: the first tokens are not granted");
        }
    }
    // The amount is written before the introduction starts, so the counter appears with the
    // granted tokens already in it.
    RefreshText();
    if (bossTokensAnimation_ != nullptr) {
        bossTokensAnimation_->Play();
    }
}

void ExpeditionBossTokensWidget::Process() {
    RefreshBossTickets();
}

void ExpeditionBossTokensWidget::RefreshBossTickets() {
    if (engine::GameObject* holder = timerHolder.Get()) {
        // The timer shows only below the limit: visible at 4 of 5 tokens, hidden at 5 or more.
        holder->SetActive(Tokens() < Limit());
    }
    engine::Text* text = timerText.Get();
    // The holder is switched first, so if the text sits under it, this check sees the new state
    // and no time is formatted for a hidden timer.
    if (text != nullptr && text->gameObject()->ActiveInHierarchy()) {
        text->SetText(Helper::Time().ConvertTimeSpanToFancyString(
            bossFacade_->Tokens().GetTimeToNextTicket(), *localization_));
    }
}

}  // namespace game
