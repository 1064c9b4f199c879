/*
 * Sorts the group's buttons by type, gives them the day's deals and prices, and hands out what was
 * bought. OnInit caches the typed buttons and subscribes to their purchases; UpdateAllButtons then
 * pushes the values in once the services are there. Deals live in the shared shop record: an empty
 * list is drawn from a seed made of the last reset time and saved, and later refreshes read it
 * back. A purchase travels the other way, from a button's OnPurchase to one of the Grant methods.
 * While the group is enabled, the daily reset event sets the values up again.
 */
#include "shop/ui/daily/DailyShopGroup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/IConfigsService.h"
#include "config/remote/OfferTypeId.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/ISoftPurchaseService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/utils/TextConversions.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/dialogs/resources/DailyResourceOfferPackWidget.h"
#include "shop/store/resets/DailyDeals.h"
#include "shop/ui/daily/ShopButtonDailyEquipment.h"
#include "shop/ui/daily/ShopButtonDailyGems.h"
#include "shop/ui/daily/ShopButtonDailyUpgradeScrap.h"

namespace game {
namespace {

// The one-pack daily resources offer, whose card the group shows.
constexpr auto kDailyResources1x = static_cast<OfferTypeId>(10);
// The gem gift's icons fly as a tenth of a full spray.
constexpr float kDailyGemsFlightCount = 0.1F;

// The payment kinds the daily shop takes, by name as their sources spell them.
std::string_view PaymentKindName(PaymentTypeId kind) {
    switch (kind) {
        case PaymentTypeId::Free:
            return "Free";
        case PaymentTypeId::RewardAd:
            return "RewardAd";
        case PaymentTypeId::SoftCurrency:
            return "SoftCurrency";
        case PaymentTypeId::HardCurrency:
            return "HardCurrency";
        // A kind not listed above still gets a name, so DealSource can build a text for it.
        default:
            return "Unknown";
    }
}

// Joins SOURCE and the payment kind, so grants of the same deal can be told apart by how they were
// paid: RewardAd gives "shop_daily_deals:reward_ad".
std::string DealSource(PaymentTypeId kind) {
    return std::string(DailyShopGroup::SOURCE) + ":" +
           Extensions::ConvertToSnakeCase(PaymentKindName(kind));
}

// Shared by the gem, material and equipment setups. The cost is the price before any discount; the
// equipment button takes its own off later. The placement goes into iapBundle and stays empty
// except for the gem gift's ad claim.
PurchaseData DailyPurchase(std::string id, PaymentTypeId kind, int cost, int reward,
                           std::string placement = {}) {
    PurchaseData purchase;
    purchase.purchaseGuid = std::move(id);
    purchase.purchaseRegisterCount = 1;
    purchase.singlePurchase = true;
    purchase.paymentTypeId = kind;
    purchase.costAmount = cost;
    purchase.rewardAmount = reward;
    purchase.iapBundle = std::move(placement);
    return purchase;
}

}  // namespace

void DailyShopGroup::Describe(engine::Schema<DailyShopGroup>& s) {
    s.Base<ShopDialogGroupWidget>();
    s.Field("refreshTimerText", &DailyShopGroup::refreshTimerText);
    s.Field("dailyResourcesOffer", &DailyShopGroup::dailyResourcesOffer);
}

// This override replaces the base method, so the base's own injection has to be called explicitly.
void DailyShopGroup::InjectFrom(engine::IInstantiator& instantiator) {
    ShopDialogGroupWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DailyShopGroup::ConstructDaily);
}

// Keeps plain pointers: the group owns none of these services, so they have to outlive it. Nothing
// is refreshed here; as long as valuesSet_ is false, the next UpdateView or IsNotificationActive
// sets the values up.
void DailyShopGroup::ConstructDaily(ISaveDataService& saveDataService, IInventory& inventory,
                                    IEquipmentFactory& equipmentFactory,
                                    IConfigsService& configsService,
                                    ICurrencyFlight& currencyFlight, IStoreFacade& storeFacade,
                                    ITimeService& timeService,
                                    ILocalizationService& localizationService,
                                    IOfferFacade& offerFacade) {
    saveDataService_ = &saveDataService;
    inventory_ = &inventory;
    equipmentFactory_ = &equipmentFactory;
    configsService_ = &configsService;
    currencyFlight_ = &currencyFlight;
    storeFacade_ = &storeFacade;
    timeService_ = &timeService;
    localizationService_ = &localizationService;
    offerFacade_ = &offerFacade;
}

void DailyShopGroup::OnInit() {
    ShopDialogGroupWidget::OnInit();
    // Emptying the lists first lets OnInit run again without doubled buttons. Dropping the old
    // subscriptions matters most, since two of them on one button would grant a purchase twice.
    materialButtons_.clear();
    equipmentButtons_.clear();
    purchases_.clear();
    const std::vector<ShopButton*>& buttons = ShopButtons();
    // The gem gift is looked for in the first slot alone. Another type there, or no buttons at
    // all, leaves the pointer null, and the gem methods then do nothing.
    dailyGemsButton_ = buttons.empty() ? nullptr : dynamic_cast<ShopButtonDailyGems*>(buttons[0]);
    for (ShopButton* button : buttons) {
        if (auto* material = dynamic_cast<ShopButtonDailyUpgradeScrap*>(button)) {
            materialButtons_.push_back(material);
            // The handler captures the button itself, so the grant knows which deal was sold. The
            // subscription is held in purchases_ and ends with it.
            purchases_.emplace_back(material->OnPurchase, [this, material](PurchaseResult result) {
                GrantMaterial(*material, result);
            });
        } else if (auto* equipment = dynamic_cast<ShopButtonDailyEquipment*>(button)) {
            equipmentButtons_.push_back(equipment);
            purchases_.emplace_back(
                equipment->OnPurchase,
                [this, equipment](PurchaseResult result) { GrantEquipment(*equipment, result); });
        }
    }
    if (dailyGemsButton_ != nullptr) {
        purchases_.emplace_back(dailyGemsButton_->OnPurchase,
                                [this](PurchaseResult result) { GrantGems(result); });
    }
    // Clearing the flag before the refresh makes this count as a first setup, shuffle included. If
    // the services are still absent the flag stays false and a later refresh tries again.
    valuesSet_ = false;
    UpdateAllButtons(true);
}

void DailyShopGroup::Shuffle() {
    const std::vector<ShopButton*>& buttons = ShopButtons();
    const int count = static_cast<int>(buttons.size());
    // With the first button fixed, two buttons leave just one that could move, so there is nothing
    // to shuffle.
    if (count < 3) {
        return;
    }
    // Drawn apart from the game's random sequence, which a run replays from its seed: the
    // shop's layout is built with the scene.
    const std::int64_t day =
        ShopManager() != nullptr ? ShopManager()->GetShopData()->lastDailyShopResetTime : 0;
    // Seeding with the reset time ties the layout to the shop day: the same day and the same
    // starting order give the same places.
    const engine::RandomStateScope layoutDraws(static_cast<std::uint32_t>(day));
    // Both the loop and the draw start at 1, which keeps the first place out of the shuffle. Only
    // sibling order changes; materialButtons_ and equipmentButtons_ keep theirs, so deals stay
    // matched to their buttons by index.
    for (int i = 1; i < count; ++i) {
        buttons[static_cast<std::size_t>(i)]->transform()->SetSiblingIndex(
            engine::Random::Range(1, count));
    }
}

bool DailyShopGroup::IsNotificationActive() {
    // The HUD asks before the page has ever shown: the gift's state needs its values.
    if (!valuesSet_) {
        UpdateAllButtons(true);
    }
    return ShopDialogGroupWidget::IsNotificationActive();
}

// Asks for new values only until the first setup has succeeded; after that it is a plain refresh
// of the buttons.
void DailyShopGroup::UpdateView() {
    UpdateAllButtons(!valuesSet_);
}

void DailyShopGroup::UpdateAllButtons(bool refreshValues) {
    // The qualified call is needed: a plain UpdateView() would come back to this class's override,
    // which calls this method again.
    ShopDialogGroupWidget::UpdateView();
    if (!refreshValues || configsService_ == nullptr || ShopManager() == nullptr) {
        return;
    }
    SetupGems();
    SetupMaterials();
    SetupEquipment();
    // The shuffle belongs to the first setup after OnInit. Later value refreshes, such as the one
    // on a daily reset, leave the buttons where they are.
    if (!valuesSet_) {
        valuesSet_ = true;
        Shuffle();
    }
}

void DailyShopGroup::SetupGems() {
    if (dailyGemsButton_ == nullptr) {
        return;
    }
    const int gems = configsService_->RemoteGameConfig().shopBalance.dailyGemRewardCount;
    // The free claim and the ad claim share one identifier and one reward, and differ in payment
    // kind and placement. The button picks between them, and LastClaimKind tells GrantGems which
    // one was used.
    dailyGemsButton_->SetPurchaseConfigs(
        DailyPurchase(DAILY_GEMS, PaymentTypeId::Free, 1, gems),
        DailyPurchase(DAILY_GEMS, PaymentTypeId::RewardAd, 1, gems, "AD_REWARDED_DAILY_GEMS"));
}

void DailyShopGroup::SetupMaterials() {
    const std::shared_ptr<ShopSaveData> shop = ShopManager()->GetShopData();
    // An empty list means the day's deals are not drawn yet. Once saved, the list is reused, so
    // later refreshes show the same deals even if the inventory has changed since.
    if (shop->dailyMaterials.empty() && inventory_ != nullptr) {
        const engine::RandomStateScope dayDraws(
            static_cast<std::uint32_t>(shop->lastDailyShopResetTime));
        shop->dailyMaterials = DrawMaterialDeals(*configsService_, *inventory_,
                                                 static_cast<int>(materialButtons_.size()));
        saveDataService_->SaveData(shop);
    }
    const ShopBalance& balance = configsService_->RemoteGameConfig().shopBalance;
    for (std::size_t i = 0; i < materialButtons_.size(); ++i) {
        // The saved list may be shorter than the layout's buttons. A button without a deal is
        // hidden, and the index is not used to read past the end.
        if (i >= shop->dailyMaterials.size()) {
            engine::log::Error("[Shop] No daily material deal for " +
                               materialButtons_[i]->gameObject()->Name() + ": it hides");
            materialButtons_[i]->gameObject()->SetActive(false);
            continue;
        }
        // Identifiers count from 1, so index 0 sells "daily_material_1". They follow the button's
        // index in the list, not its shuffled place on the page.
        materialButtons_[i]->SetMaterial(
            shop->dailyMaterials[i],
            DailyPurchase(DAILY_MATERIAL + std::to_string(i + 1), PaymentTypeId::SoftCurrency,
                          balance.fullDailyMaterialCost, balance.dailyEquipmentCount));
    }
}

void DailyShopGroup::SetupEquipment() {
    const std::shared_ptr<ShopSaveData> shop = ShopManager()->GetShopData();
    if (shop->dailyEquipment.empty()) {
        // The scope reseeds from the reset time for this draw, so the result does not depend on
        // whether the materials were drawn just before.
        const engine::RandomStateScope dayDraws(
            static_cast<std::uint32_t>(shop->lastDailyShopResetTime));
        shop->dailyEquipment =
            DrawEquipmentDeals(*configsService_, static_cast<int>(equipmentButtons_.size()));
        saveDataService_->SaveData(shop);
    }
    const ShopBalance& balance = configsService_->RemoteGameConfig().shopBalance;
    for (std::size_t i = 0; i < equipmentButtons_.size(); ++i) {
        if (i >= shop->dailyEquipment.size()) {
            engine::log::Error("[Shop] No daily equipment deal for " +
                               equipmentButtons_[i]->gameObject()->Name() + ": it hides");
            // Not final: when a later refresh finds a deal for this index, SetEquipment switches
            // the button on again if the equipment is known.
            equipmentButtons_[i]->gameObject()->SetActive(false);
            continue;
        }
        const DailyOfferEquipmentData& deal = shop->dailyEquipment[i];
        // Fine quality costs the base price and any other quality the base times the multiplier.
        // With a base of 100 and a multiplier of 3, a Fine deal costs 100 and another 300. The
        // deal's discount is not taken off here but in SetEquipment.
        const int price =
            balance.fullDailyFineEquipmentCost *
            (deal.quality == ItemQuality::Fine ? 1 : balance.dailyGreatCostMultiplier);
        equipmentButtons_[i]->SetEquipment(deal,
                                           DailyPurchase(DAILY_EQUIPMENT + std::to_string(i + 1),
                                                         PaymentTypeId::HardCurrency, price, 1));
    }
}

void DailyShopGroup::OnEnable() {
    ShopDialogGroupWidget::OnEnable();
    // Assigning to dailyReset_ replaces an earlier subscription, so repeated enabling still leaves
    // one handler.
    if (storeFacade_ != nullptr) {
        dailyReset_ = engine::ScopedSubscription(storeFacade_->Reset().OnDailyReset(),
                                                 [this] { UpdateAllButtons(true); });
    }
    ShowDailyResourcesCard();
}

// Ends the reset subscription before the base class winds down, so no reset refreshes the buttons
// of a disabled group.
void DailyShopGroup::OnDisable() {
    dailyReset_.Reset();
    ShopDialogGroupWidget::OnDisable();
}

// Asks the offer facade afresh on each call, from OnEnable and from Process, so the card follows
// the offer's state without an event of its own.
void DailyShopGroup::ShowDailyResourcesCard() {
    DailyResourceOfferPackWidget* card = dailyResourcesOffer.Get();
    if (card == nullptr || offerFacade_ == nullptr) {
        return;
    }
    const bool shown = offerFacade_->CanBeDisplayed(kDailyResources1x);
    // SetActive is called only when the state changes, since Process asks repeatedly.
    if (card->gameObject()->ActiveSelf() != shown) {
        card->gameObject()->SetActive(shown);
    }
}

void DailyShopGroup::Process() {
    ShowDailyResourcesCard();
    engine::Text* timer = refreshTimerText.Get();
    if (timer != nullptr && timeService_ != nullptr && localizationService_ != nullptr) {
        timer->SetText(Extensions::ToFormattedString(timeService_->GetTimeUntilResetV2(1),
                                                     *localizationService_));
    }
}

// Reads the gem count from the config at the time of the grant, not from the purchase. Without a
// recorded claim kind the source is named as a free claim.
void DailyShopGroup::GrantGems(PurchaseResult result) {
    if (result != PurchaseResult::Success || dailyGemsButton_ == nullptr ||
        ShopManager() == nullptr) {
        return;
    }
    // The kind of the claim the button just asked for: a refresh since may have moved its target.
    const PaymentTypeId kind = dailyGemsButton_->LastClaimKind().value_or(PaymentTypeId::Free);
    const int gems = configsService_->RemoteGameConfig().shopBalance.dailyGemRewardCount;
    ShopManager()->Purchasing().GainHardCurrency(gems, DealSource(kind));
    // The gems are credited by now; the flight is only for show, so its absence costs the player
    // nothing.
    if (currencyFlight_ != nullptr) {
        currencyFlight_->Show(dailyGemsButton_->transform()->Position(), CurrencyType::HardCurrency,
                              kDailyGemsFlightCount, nullptr, nullptr, {}, {});
    }
}

// The button's target purchase supplies both the amount and the payment kind, so it must still be
// the one that was sold when the result arrives.
void DailyShopGroup::GrantMaterial(ShopButtonDailyUpgradeScrap& button, PurchaseResult result) {
    if (result != PurchaseResult::Success || inventory_ == nullptr || !button.TargetPurchase()) {
        return;
    }
    Resource* material = inventory_->GetResource(button.MaterialKey());
    if (material == nullptr) {
        engine::log::Error("[Shop] No material " + button.MaterialKey() + " to grant");
        return;
    }
    material->Add(button.TargetPurchase()->rewardAmount,
                  DealSource(button.TargetPurchase()->paymentTypeId));
}

// Builds the item from the identifier and quality the button holds, at Grade I. The source ends
// with the purchase's identifier instead of the payment kind, as in
// "shop_daily_deals:daily_equipment_1".
void DailyShopGroup::GrantEquipment(ShopButtonDailyEquipment& button, PurchaseResult result) {
    if (result != PurchaseResult::Success || inventory_ == nullptr ||
        equipmentFactory_ == nullptr || !button.TargetPurchase()) {
        return;
    }
    std::optional<Equipment> item = equipmentFactory_->CreateEquipment(
        button.EquipmentId(), QualityGrade{button.Quality(), Grade::GradeI}, 1, std::nullopt);
    if (!item) {
        return;
    }
    // The item is moved into the inventory call, so it must not be used after this line.
    inventory_->AddItem(std::move(*item),
                        std::string(SOURCE) + ":" + button.TargetPurchase()->purchaseGuid);
}

}  // namespace game
