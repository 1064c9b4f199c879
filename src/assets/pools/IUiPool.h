/*
 * Declares how UI code borrows widgets from a pool by address, by asset reference or by skin. For
 * a take by address, a named method picks the address, Take<T> pairs it with the ComponentKind of
 * T, and a virtual method supplied by the implementing pool does the work on plain components. The
 * result is cast back to T on the way out and null passes through, so callers must test it. Takes
 * are tasks, so the widget is there only once the task has been awaited. It goes back through the
 * Put inherited from IComponentPool.
 */
#pragma once

#include <string>
#include <string_view>

#include "assets/AssetReference.h"
#include "assets/pools/ComponentKind.h"
#include "assets/pools/IComponentPool.h"
#include "assets/pools/UiPoolAddresses.h"
#include "config/balance/SkinTypeId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

// A declaration is all that a default template argument needs. A new typed take adds its widget's
// name here and leaves the include to the feature that calls it, which keeps this header
// independent of the features.
class AnyEquipmentPackReward;
class BattlepassRewardPreviewWidget;
class BossAvatarWidget;
class BossDifficultyButtonWidget;
class BossLimitedEquipmentRewardWidget;
class BossLimitedResourceRewardWidget;
class CombatPowerRewardWidget;
class CrateDropChanceWidget;
class DailyResourceOfferRewardCell;
class DefaultSkinWidget;
class DiagnosisBlockWidget;
class EnhancerPackButton;
class EnhancerPacksWidget;
class EquipmentPackReward;
class ExpeditionMapAreaInfoWidget;
class ExpeditionMapHubInfoWidget;
class ExpeditionPackButton;
class FeatureUnlockRequirementCell;
class ItemRequirementWidget;
class MerchantBuyCashWidget;
class MetalDetectorWidget;
class PaginationBubble;
class PiggyBankWidget;
class RaceEventBoxWidget;
class ResourceOfferRewardCell;
class ResourcePackReward;
class RewardPackWidget;
class SandwichOfferElementPreviewWidget;
class SandwichOfferElementWidget;
class ScavengersObjectiveWidget;
class ShopButtonMerchant;
class SingleCollectedItemWidget;
class SkinPreview;
class SkinsWidget;
class TrinketBonusWidget;
class TrinketsCostWidget;
class TrinketsGridWidget;
class WireWidget;
class ZombieNestsAreaWidget;

// The scene's pool of small UI widgets. Takes hand out an active widget under the holder
// "UiPool" (or, for TakeWidget, under the caller's parent with its local pose reset), reusing
// one put back earlier for the same template; a widget comes back with whatever content its
// last user left. Put parks it inactive. The pool never destroys a widget. A take fails
// without a widget (none) when its template cannot be loaded or lacks the component.
//
// The widget types belong to the features above this layer, so the typed takes are templates
// whose type is only named here: each is instantiated, with the type complete, where a
// feature calls it.
class IUiPool : public IComponentPool {
public:
    // A member template cannot be virtual, so the overridable takes deal in Component and receive
    // the wanted type as a ComponentKind. An implementation should return what the kind's find
    // function gives, because the typed takes cast that pointer back to T.
    virtual engine::Task<engine::Component*> TakeByAddress(std::string path,
                                                           const ComponentKind& kind,
                                                           engine::CancellationToken token) = 0;
    virtual engine::Task<engine::Component*> TakeByReference(AssetReference assetRef,
                                                             const ComponentKind& kind) = 0;
    // The parent is passed by reference through an asynchronous call, so the caller must keep it
    // alive until the task has finished.
    virtual engine::Task<engine::Component*> TakeWidgetByAddress(std::string path,
                                                                 engine::Transform& parent,
                                                                 const ComponentKind& kind) = 0;
    virtual engine::Task<engine::Component*> TakeWidgetByReference(AssetReference assetRef,
                                                                   engine::Transform& parent,
                                                                   const ComponentKind& kind) = 0;
    // None, logged by the configuration, for a skin without configuration.
    virtual engine::Task<engine::Component*> TakeSkinPreviewOf(SkinTypeId typeId,
                                                               const ComponentKind& kind) = 0;

    template <typename T>
    engine::Task<T*> Take(std::string_view path, engine::CancellationToken token = {}) {
        // The view is copied into a string only when this body runs, so the caller's text must
        // still exist then. The kind needs no such care: Of<T>() returns a function-local static,
        // whose reference stays valid however long the task is suspended. A null component stays
        // null through the cast below.
        engine::Component* taken =
            co_await TakeByAddress(std::string(path), ComponentKind::Of<T>(), std::move(token));
        co_return dynamic_cast<T*>(taken);
    }
    template <typename T>
    engine::Task<T*> TakeWidget(AssetReference assetRef, engine::Transform& parent) {
        engine::Component* taken =
            co_await TakeWidgetByReference(std::move(assetRef), parent, ComponentKind::Of<T>());
        co_return dynamic_cast<T*>(taken);
    }
    // The path is taken by value, so the coroutine owns the text from the call on, unlike the view
    // in Take.
    template <typename T>
    engine::Task<T*> TakeWidget(std::string path, engine::Transform& parent) {
        engine::Component* taken =
            co_await TakeWidgetByAddress(std::move(path), parent, ComponentKind::Of<T>());
        co_return dynamic_cast<T*>(taken);
    }

    // The named takes from here on tie a widget type to an address, so features need to know
    // neither. They are templates although the default type normally suffices: in a plain member
    // function, Take<ItemRequirementWidget> would be instantiated here, where the type is
    // incomplete. TakeItemRequirementWidget() therefore means
    // Take<ItemRequirementWidget>(ui_pool::Ui::RequirementWidget), and its task is returned as it
    // is, without another coroutine around it.
    template <typename T = ItemRequirementWidget>
    engine::Task<T*> TakeItemRequirementWidget() {
        return Take<T>(ui_pool::Ui::RequirementWidget);
    }
    template <typename T = ScavengersObjectiveWidget>
    engine::Task<T*> TakeScavengersObjectiveWidget() {
        return Take<T>(ui_pool::Ui::ScavengersObjectiveWidget);
    }
    template <typename T = ResourceOfferRewardCell>
    engine::Task<T*> TakeResourceOfferRewardCell() {
        return Take<T>(ui_pool::Ui::ResourceOfferRewardCell);
    }
    template <typename T = DailyResourceOfferRewardCell>
    engine::Task<T*> TakeDailyResourceOfferRewardCell() {
        return Take<T>(ui_pool::Ui::DailyResourceOfferRewardCell);
    }
    // The component behind this preview is the grid widget; the caller gets a TrinketsGridWidget.
    template <typename T = TrinketsGridWidget>
    engine::Task<T*> TakeTrinketPreviewWidget() {
        return Take<T>(ui_pool::Ui::TrinketPreviewWidget);
    }
    template <typename T = EnhancerPackButton>
    engine::Task<T*> TakeEnahncerPackButton() {
        return Take<T>(ui_pool::Ui::EnhancerPackButton);
    }
    template <typename T = EnhancerPacksWidget>
    engine::Task<T*> TakeEnhancerPacksWidget() {
        return Take<T>(ui_pool::Ui::EnhancerPack);
    }
    template <typename T = ExpeditionMapHubInfoWidget>
    engine::Task<T*> TakeExpeditionMapHubInfoWidget() {
        return Take<T>(ui_pool::Ui::ExpeditionMapHubInfoWidget);
    }
    template <typename T = ExpeditionMapAreaInfoWidget>
    engine::Task<T*> TakeExpeditionMapAreaInfoWidget() {
        return Take<T>(ui_pool::Ui::ExpeditionMapAreaInfoWidget);
    }
    template <typename T = BossDifficultyButtonWidget>
    engine::Task<T*> TakeBossDifficultyButton() {
        return Take<T>(ui_pool::Ui::BossDifficultyButton);
    }
    template <typename T = BossLimitedResourceRewardWidget>
    engine::Task<T*> TakeBossLimitedResourceRewardWidget() {
        return Take<T>(ui_pool::Ui::BossLimitedResourceRewardWidget);
    }
    template <typename T = BossLimitedEquipmentRewardWidget>
    engine::Task<T*> TakeBossLimitedEquipmentRewardWidget() {
        return Take<T>(ui_pool::Ui::BossLimitedEquipmentRewardWidget);
    }
    // Shares its component type with TakeResourceRewardPack but asks for an address of its own.
    // The type alone therefore does not tell which of the two a widget came from.
    template <typename T = ResourcePackReward>
    engine::Task<T*> TakeBossGuaranteedResourceReward() {
        return Take<T>(ui_pool::Ui::BossGuaranteedResourceReward);
    }
    template <typename T = EquipmentPackReward>
    engine::Task<T*> TakeRandomEquipmentRewardItem() {
        return Take<T>(ui_pool::Ui::RandomEquipmentRewardItem);
    }
    template <typename T = AnyEquipmentPackReward>
    engine::Task<T*> TakeAnyEquipmentRewardItem() {
        return Take<T>(ui_pool::Ui::AnyEquipmentRewardItem);
    }
    template <typename T = WireWidget>
    engine::Task<T*> TakeWireWidget(WireAlignment alignment) {
        // The qualification is needed: ui_pool::WireWidget is the function that maps an alignment
        // to an address, while plain WireWidget names the widget class declared above.
        return Take<T>(ui_pool::WireWidget(alignment));
    }
    template <typename T = TrinketBonusWidget>
    engine::Task<T*> TakeTrinketBonusWidget() {
        return Take<T>(ui_pool::Ui::TrinketBonusWidget);
    }
    template <typename T = TrinketsCostWidget>
    engine::Task<T*> TakeTrinketCostWidget() {
        return Take<T>(ui_pool::Ui::TrinketCostWidget);
    }
    template <typename T = BattlepassRewardPreviewWidget>
    engine::Task<T*> TakeBattlepassRewardPreviewWidget() {
        return Take<T>(ui_pool::Ui::BattlepassRewardPreviewWidget);
    }
    template <typename T = FeatureUnlockRequirementCell>
    engine::Task<T*> TakeFeatureUnlockRequirementCell() {
        return Take<T>(ui_pool::Ui::FeatureUnlockRequirementCell);
    }
    // The soft and the cash button have different component types, ShopButtonMerchant here and
    // MerchantBuyCashWidget in TakeMerchantBuyCashButton, so code written for one cannot simply
    // take the other.
    template <typename T = ShopButtonMerchant>
    engine::Task<T*> TakeMerchantBuySoftButton() {
        return Take<T>(ui_pool::Ui::MerchantBuySoftItem);
    }
    // The only take that its caller may cancel.
    template <typename T = BossAvatarWidget>
    engine::Task<T*> TakeBossAvatarWidget(engine::CancellationToken cancellationToken) {
        // The token is handed on through Take to TakeByAddress. The other named takes pass none,
        // so theirs is the default one.
        return Take<T>(ui_pool::Ui::BossAvatarWidget, std::move(cancellationToken));
    }
    template <typename T = CrateDropChanceWidget>
    engine::Task<T*> TakeCrateDropChanceWidget() {
        return Take<T>(ui_pool::Ui::CrateDropChanceWidget);
    }
    template <typename T = MetalDetectorWidget>
    engine::Task<T*> TakeMetalDetectorWidget() {
        return Take<T>(ui_pool::Ui::MetalDetectorWidget);
    }
    template <typename T = RaceEventBoxWidget>
    engine::Task<T*> TakeRaceEventBoxWidget() {
        return Take<T>(ui_pool::Ui::RaceEventBoxWidget);
    }
    template <typename T = CombatPowerRewardWidget>
    engine::Task<T*> TakeCombatPowerRewardWidget() {
        return Take<T>(ui_pool::Ui::CombatPowerRewardWidget);
    }
    // RewardPackWidget also serves the two offer takes below; what differs between the three is
    // the address.
    template <typename T = RewardPackWidget>
    engine::Task<T*> TakeRaceEventRewardWidget() {
        return Take<T>(ui_pool::Ui::RaceEventRewardWidget);
    }
    template <typename T = ResourcePackReward>
    engine::Task<T*> TakeResourceRewardPack() {
        return Take<T>(ui_pool::Ui::ResourcePackReward);
    }
    // The address depends on the offer type, so the lookup in ui_pool decides which offers have a
    // pack of their own. A new offer type has to be covered there, not here.
    template <typename T = RewardPackWidget>
    engine::Task<T*> TakeOfferRewardPack(OfferTypeId typeId) {
        return Take<T>(ui_pool::OfferRewardPack(typeId));
    }
    template <typename T = PaginationBubble>
    engine::Task<T*> TakePaginationBubble() {
        return Take<T>(ui_pool::Ui::PaginationBubble);
    }
    template <typename T = ExpeditionPackButton>
    engine::Task<T*> TakeExpeditionPackButton() {
        return Take<T>(ui_pool::Ui::ExpeditionPackButton);
    }
    // The same widget whatever the offer.
    template <typename T = RewardPackWidget>
    engine::Task<T*> TakeOfferRandomEquipmentRewardPack(OfferTypeId /*typeId*/) {
        // The parameter is unnamed and unused, so two different offers ask for the same address.
        // Its list matches that of TakeOfferRewardPack, and a caller can switch between the two
        // with the same argument.
        return Take<T>(ui_pool::Ui::RandomEquipmentRewardPackWidget);
    }
    template <typename T = MerchantBuyCashWidget>
    engine::Task<T*> TakeMerchantBuyCashButton() {
        return Take<T>(ui_pool::Ui::MerchantBuyCashItem);
    }
    template <typename T = SkinsWidget>
    engine::Task<T*> TakeSkinsWidget() {
        return Take<T>(ui_pool::Ui::SkinsWidget);
    }
    template <typename T = DefaultSkinWidget>
    engine::Task<T*> TakeDefaultSkinsWidget() {
        return Take<T>(ui_pool::Ui::DefaultSkinsWidget);
    }
    template <typename T = SingleCollectedItemWidget>
    engine::Task<T*> TakeSingleCollectedLootWidget() {
        return Take<T>(ui_pool::Ui::SingleCollectedItemWidget);
    }
    // The number goes to the address lookup unchecked, so its valid range is whatever
    // ui_pool::ZombieNestAreaWidget accepts.
    template <typename T = ZombieNestsAreaWidget>
    engine::Task<T*> TakeZombieNestAreaWidget(int areaWidgetNumber) {
        return Take<T>(ui_pool::ZombieNestAreaWidget(areaWidgetNumber));
    }
    template <typename T = PiggyBankWidget>
    engine::Task<T*> TakePiggyBankWidget() {
        return Take<T>(ui_pool::Ui::PiggyBankWidget);
    }
    // The first take of each skin after the warm-up gets the preview made in advance.
    template <typename T = SkinPreview>
    engine::Task<T*> TakeSkinPreview(SkinTypeId typeId) {
        // A skin is asked for by its id, not by an address, so this take bypasses Take and calls
        // its own virtual method. That is also why it is a coroutine: it has to await the
        // component before it can cast it. For a skin without configuration the cast receives null
        // and returns null.
        engine::Component* taken = co_await TakeSkinPreviewOf(typeId, ComponentKind::Of<T>());
        co_return dynamic_cast<T*>(taken);
    }
    template <typename T = SandwichOfferElementWidget>
    engine::Task<T*> TakeSandwichOfferElementWidget() {
        return Take<T>(ui_pool::Ui::SandwichOfferElementWidget);
    }
    template <typename T = SandwichOfferElementPreviewWidget>
    engine::Task<T*> TakeSandwichOfferElementPreviewWidget() {
        return Take<T>(ui_pool::Ui::SandwichOfferElementPreviewWidget);
    }
    // As with the other named takes, one call asks for one widget: a screen with five blocks makes
    // five calls and puts five widgets back.
    template <typename T = DiagnosisBlockWidget>
    engine::Task<T*> TakeDiagnosisBlockWidget() {
        return Take<T>(ui_pool::Ui::DiagnosisBlockWidget);
    }
};

}  // namespace game
