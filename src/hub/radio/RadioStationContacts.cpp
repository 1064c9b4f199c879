/*
 * Supplies each radio contact with its services, its condition for being shown, its condition for
 * the dot and the screen it opens. Injection runs the base chain first, then the contact's own
 * Construct, which stores the services and, for some, subscribes to events. Dots are re-read in
 * different ways: the scavengers, courier and trade contacts react to events, the enhancer and
 * mechanic poll by frame count, and the merchant relies on calls from outside its class. Event
 * subscriptions are dropped when a scene change starts.
 */
#include "hub/radio/RadioStationContacts.h"

#include "config/records/ConverterConfig.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/records/TradeOffers.h"
#include "economy/converters/IConverter.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/TradeData.h"
#include "economy/ui/CourierDialog.h"
#include "economy/ui/TrainDialog.h"
#include "engine/time/Time.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/garage/GarageDialog.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersIdleLootService.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "items/enhancer/EnhancerDialog.h"
#include "items/trinkets/ICharmsUpgradeService.h"
#include "items/trinkets/ITrinketsServices.h"
#include "items/trinkets/ITrinketsUpgradeService.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

namespace {

// An empty id counts as not completed, so a contact whose objective was never filled in stays
// hidden instead of appearing from the start.
bool Completed(ICompletedObjectives* objectives, const std::string& guid) {
    return objectives != nullptr && !guid.empty() && objectives->IsObjectiveCompleted(guid);
}

// Converters that run by themselves never call the player.
bool CallsThePlayer(const IConverter& converter) {
    // The pointer form of dynamic_cast gives null for any other kind of config, and such
    // converters do call the player. Only a ProduceConverterConfig with isAutomatized set answers
    // false.
    const auto* produce = dynamic_cast<const ProduceConverterConfig*>(&converter.Config());
    return produce == nullptr || !produce->isAutomatized;
}

}  // namespace

void RadioStationContactScavengers::InjectFrom(engine::IInstantiator& instantiator) {
    // The base call supplies the time service and UI manager that the dot and the press depend on.
    RadioStationContactWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RadioStationContactScavengers::Construct);
}

void RadioStationContactScavengers::Construct(IFeatureUnlocks& features,
                                              IScavengersFacade& scavengers, ISceneService& scene) {
    features_ = &features;
    scavengers_ = &scavengers;
    // Emptying the bag first keeps a repeated Construct from refreshing twice for one event.
    Subscriptions().Clear();
    Subscriptions().Add(scavengers.State().OnStateChange(), [this] { RefreshNotification(); });
    // The handlers capture this contact by plain pointer. Clearing the bag stops them from
    // refreshing it while the scene is being replaced; this subscription goes with the rest.
    Subscriptions().Add(scene.OnSceneChangeStarted(), [this] { Subscriptions().Clear(); });
}

bool RadioStationContactScavengers::CanBeShown() {
    return features_ != nullptr && features_->IsUnlocked(FeatureTypeId::Scavengers);
}

bool RadioStationContactScavengers::IsNotificationActive() {
    if (scavengers_ == nullptr) {
        return false;
    }
    // Either condition is enough, so claiming a run leaves the dot lit if the idle loot is still
    // at its maximum.
    return scavengers_->State().GetScavengeState() == ScavengeState::ReadyToClaim ||
           scavengers_->IdleLoot().IsMaxRewardReached();
}

void RadioStationContactCourier::Describe(engine::Schema<RadioStationContactCourier>& s) {
    s.Base<RadioStationContactWidget>();
    s.Field("objectiveToComplete", &RadioStationContactCourier::objectiveToComplete);
}

void RadioStationContactCourier::InjectFrom(engine::IInstantiator& instantiator) {
    RadioStationContactWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RadioStationContactCourier::Construct);
}

void RadioStationContactCourier::Construct(ICompletedObjectives& objectives,
                                           IConverterFacade& converters, ISceneService& scene) {
    objectives_ = &objectives;
    converters_ = &converters;
    Subscriptions().Clear();
    // One handler serves both events: completion can light the dot and claiming can put it out. It
    // only triggers a re-read; the state itself comes from IsNotificationActive.
    const auto refresh = [this](IConverter& converter) {
        if (CallsThePlayer(converter)) {
            RefreshNotification();
        }
    };
    Subscriptions().Add(converters.OnConverterCompleted(), refresh);
    Subscriptions().Add(converters.OnConvertedClaimed(), refresh);
    Subscriptions().Add(scene.OnSceneChangeStarted(), [this] { Subscriptions().Clear(); });
}

bool RadioStationContactCourier::CanBeShown() {
    return Completed(objectives_, objectiveToComplete);
}

bool RadioStationContactCourier::IsNotificationActive() {
    // This objective is separate from the one that shows the contact, so the courier can be
    // visible with a finished conversion and still have no dot.
    return Completed(objectives_, NOTIFICATION_OBJECTIVE) && converters_ != nullptr &&
           converters_->IsNotificationActive();
}

void RadioStationContactCourier::OnClickSuccessful() {
    Forward<CourierDialog>();
}

void FrameRefreshedContact::Update() {
    // The test is on the global frame count, so contacts of this kind refresh together on frames
    // 120, 240 and so on, not 120 frames after each was enabled. At 60 frames per second that is
    // every two seconds. Each refresh also makes the station refresh its own notification.
    if (engine::Time::FrameCount() % REFRESH_FRAME == 0) {
        RefreshNotification();
    }
}

void RadioStationContactEnhancer::InjectFrom(engine::IInstantiator& instantiator) {
    RadioStationContactWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RadioStationContactEnhancer::Construct);
}

void RadioStationContactEnhancer::Construct(IFeatureUnlocks& features,
                                            ITrinketsServices& trinkets) {
    features_ = &features;
    trinkets_ = &trinkets;
}

bool RadioStationContactEnhancer::CanBeShown() {
    return features_ != nullptr && features_->IsUnlocked(FeatureTypeId::Enhancer);
}

bool RadioStationContactEnhancer::IsNotificationActive() {
    // One upgradable trinket or charm is enough; charms are asked only when no trinket qualifies.
    return trinkets_ != nullptr && (trinkets_->TrinketsUpgrade().IsAnyTrinketCanBeUpgraded() ||
                                    trinkets_->CharmsUpgrade().IsAnyCharmCanBeUpgraded());
}

void RadioStationContactEnhancer::OnClickSuccessful() {
    Forward<EnhancerDialog>();
}

void RadioStationContactMechanic::InjectFrom(engine::IInstantiator& instantiator) {
    RadioStationContactWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RadioStationContactMechanic::Construct);
}

void RadioStationContactMechanic::Construct(ICompletedObjectives& objectives,
                                            IGarageObjectivesService& garageObjectives,
                                            IGarageProgressService& garageProgress) {
    objectives_ = &objectives;
    garageObjectives_ = &garageObjectives;
    garageProgress_ = &garageProgress;
}

bool RadioStationContactMechanic::CanBeShown() {
    return Completed(objectives_, SHOWN_OBJECTIVE);
}

bool RadioStationContactMechanic::IsNotificationActive() {
    if (garageObjectives_ == nullptr || garageProgress_ == nullptr) {
        return false;
    }
    // Asks about the current objective at the vehicle's current level. Both indexes are read
    // afresh on each call, so the dot follows the player's progress without stored state.
    return garageObjectives_->IsObjectiveCompleted(garageProgress_->GetVehicleCurrentLevelIndex(),
                                                   garageObjectives_->GetCurrentObjectiveIndex());
}

void RadioStationContactMechanic::OnClickSuccessful() {
    Forward<GarageDialog>();
}

void RadioStationContactMerchant::InjectFrom(engine::IInstantiator& instantiator) {
    RadioStationContactWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RadioStationContactMerchant::Construct);
}

void RadioStationContactMerchant::Construct(ICompletedObjectives& objectives, IShopManager& shop) {
    objectives_ = &objectives;
    shop_ = &shop;
}

bool RadioStationContactMerchant::CanBeShown() {
    return Completed(objectives_, SHOWN_OBJECTIVE);
}

bool RadioStationContactMerchant::IsNotificationActive() {
    // The shop data can be null even when the service is there, so it is tested separately; until
    // there is data the dot stays off.
    const auto shop = shop_ != nullptr ? shop_->GetShopData() : nullptr;
    return shop != nullptr && shop->merchantIsNew;
}

// Shared by both trade contacts. Kind() is called when an event arrives, so the derived class
// decides which trades count.
void TradeContact::Construct(ITradeService& trades, ISceneService& scene) {
    trades_ = &trades;
    Subscriptions().Clear();
    Subscriptions().Add(trades.OnTradeCompleted(), [this](const TradeData& trade) {
        // Trades of the other kind are ignored: a finished Trader trade does not refresh the
        // contact whose Kind() is Train.
        if (trade.tradeOffer.tradeType == Kind()) {
            RefreshNotification();
        }
    });
    // This event carries the offer itself, not a TradeData around it, so the type is read one
    // level higher.
    Subscriptions().Add(trades.OnTradeClaimed(), [this](const TradeOffer& offer) {
        if (offer.tradeType == Kind()) {
            RefreshNotification();
        }
    });
    Subscriptions().Add(scene.OnSceneChangeStarted(), [this] { Subscriptions().Clear(); });
}

// Asks the service instead of counting events, so trades finished before the contact subscribed
// light the dot too, and it stays lit until no completed trade of this kind is left.
bool TradeContact::IsNotificationActive() {
    return trades_ != nullptr && trades_->CompletedTradesExist(Kind());
}

void RadioStationContactMachinist::Describe(engine::Schema<RadioStationContactMachinist>& s) {
    s.Base<RadioStationContactWidget>();
    s.Field("objectiveToComplete", &RadioStationContactMachinist::objectiveToComplete);
}

void RadioStationContactMachinist::InjectFrom(engine::IInstantiator& instantiator) {
    RadioStationContactWidget::InjectFrom(instantiator);
    // The cast makes the object's type match the class that the member pointer belongs to. The
    // trade services are injected here and the objectives in the next call, so both calls are
    // needed.
    instantiator.InjectMethod(static_cast<TradeContact&>(*this), &TradeContact::Construct);
    instantiator.InjectMethod(*this, &RadioStationContactMachinist::ConstructMachinist);
}

bool RadioStationContactMachinist::CanBeShown() {
    return Completed(objectives_, objectiveToComplete);
}

TradeType RadioStationContactMachinist::Kind() const {
    return TradeType::Train;
}

void RadioStationContactMachinist::OnClickSuccessful() {
    Forward<TrainDialog>();
}

// There is no objective to inject: this contact keeps the default CanBeShown, which is true.
void RadioStationContactTrader::InjectFrom(engine::IInstantiator& instantiator) {
    RadioStationContactWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(static_cast<TradeContact&>(*this), &TradeContact::Construct);
}

TradeType RadioStationContactTrader::Kind() const {
    return TradeType::Trader;
}

void RadioStationContactTrader::OnClickSuccessful() {
    Forward<TraderDialog>();
}

}  // namespace game
