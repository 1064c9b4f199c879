/*
 * Shows the loot of a scavenge as item cells and hands it over on claim. ShowLoot turns each
 * reward into an icon, a background and an amount, while ClaimRewards asks the loot service again,
 * so what is granted does not depend on which cells were drawn. A boost purchase in the claim
 * state drops the saved items and redraws the list. Construct has to come first, because the
 * methods use the service pointers unchecked.
 */
#include "hub/scavengers/ui/ScavengeClaimWidget.h"

#include <memory>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ItemPacks.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/ResourcePack.h"
#include "economy/resources/IRewardService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "ui/core/Button.h"
#include "ui/widgets/ItemWidget.h"

namespace game {

void ScavengeClaimWidget::Describe(engine::Schema<ScavengeClaimWidget>& s) {
    s.Field("holder", &ScavengeClaimWidget::holder);
    s.Field("grid", &ScavengeClaimWidget::grid);
    s.Field("claimButton", &ScavengeClaimWidget::claimButton);
}

void ScavengeClaimWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengeClaimWidget::Construct);
}

void ScavengeClaimWidget::Construct(IItemWidgetUiPool& cells, IScavengersFacade& scavengers,
                                    IConfigsService& configs, ISceneService& scenes,
                                    IRewardService& rewards, IStoreFacade& store) {
    scavengers_ = &scavengers;
    configs_ = &configs;
    rewards_ = &rewards;
    cells_.Bind(cells);
    subscriptions_.Clear();
    if (claimButton) {
        subscriptions_.Add(claimButton->OnClick, [this] { ClaimRewards(); });
    }
    // Other products, and a boost bought while nothing is ready to claim, leave the shown loot
    // alone. Otherwise the saved items must go before ShowLoot, which reads the rewards anew.
    subscriptions_.Add(store.Purchaser().OnPurchased(), [this](StoreProductTypeId product) {
        if (product != StoreProductTypeId::ScavengersBoost ||
            scavengers_->State().GetScavengeState() != ScavengeState::ReadyToClaim) {
            return;
        }
        scavengers_->Loot().CleanSavedItemsToClaim();
        ShowLoot().Forget();
    });
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

engine::Task<void> ScavengeClaimWidget::ShowLoot() {
    cells_.Clear();
    const ItemPacks rewards = scavengers_->Loot().GetRewards("");
    // The widget may be destroyed during a wait; this reference then tests false and the loop
    // leaves before it uses a member.
    const engine::Ref<ScavengeClaimWidget> self(this);
    for (const std::shared_ptr<const ItemPack>& reward : rewards) {
        SpriteAddress icon;
        SpriteAddress background;
        // A pack whose config does not resolve falls through to the error branch and gets no cell,
        // though ClaimRewards does not filter it out.
        if (const auto* equipment = dynamic_cast<const EquipmentPack*>(reward.get());
            equipment != nullptr && equipment->config.Get() != nullptr) {
            icon = equipment->config.Get()->Icon();
            // The background follows quality alone: GradeI is passed whatever the pack's own grade
            // is.
            background = configs_->GetBackground(
                QualityGrade{equipment->qualityGrade.quality, Grade::GradeI},
                equipment->config.Get());
        } else if (const auto* resource = dynamic_cast<const ResourcePack*>(reward.get());
                   resource != nullptr && resource->resource.Get() != nullptr) {
            icon = resource->resource.Get()->sprite;
            background = configs_->GetBackground(resource->resource.Get());
        } else {
            engine::log::Error("Unsupportable type of reward");
            continue;
        }
        ItemWidget* cell = co_await cells_.Add(grid);
        // A null cell can mean that a newer ShowLoot or OnDestroy cleared the list, so the
        // outdated pass stops and cannot add to the new one.
        if (!self || cell == nullptr) {
            co_return;
        }
        cell->Setup(ScavengersCells::SpriteOf(icon), ScavengersCells::SpriteOf(background),
                    Extensions::ToPrettyNumber(reward->amount), {});
    }
}

void ScavengeClaimWidget::ClaimRewards() {
    IScavengersLootService& loot = scavengers_->Loot();
    // The rewards are fetched and granted while the scavenge is still open; finishing it comes
    // last.
    rewards_->GrantRewards(loot.GetRewards(""), REWARD_SOURCE);
    loot.FinishScavenge();
}

void ScavengeClaimWidget::OnDestroy() {
    cells_.Clear();
    Widget::OnDestroy();
}

}  // namespace game
