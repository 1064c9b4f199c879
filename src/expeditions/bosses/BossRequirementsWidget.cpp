/*
 * Shows combat power, gas and boss tokens against the current boss's needs and answers the three
 * get-more buttons. Construct stores the services, OnEnable subscribes to the inventory and the
 * buttons, and OnDisable drops those subscriptions. A resource change runs Setup, which reads all
 * the numbers afresh and leaves wording and colour to the boss_requirements functions. The button
 * handlers read current values again when pressed, so they don't depend on what the texts last
 * showed.
 */
#include "expeditions/bosses/BossRequirementsWidget.h"

#include <algorithm>

#include "combat/bosses/IBossFacade.h"
#include "config/IConfigsService.h"
#include "config/remote/OfferTypeId.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "expeditions/bosses/BossRequirements.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/CounterTapDialogs.h"

namespace game {

namespace br = boss_requirements;

namespace {

// A resource the inventory has no entry for counts as zero, so the texts and the gas offer need no
// case of their own for it.
int Held(IInventory& inventory, const char* key) {
    const Resource* resource = inventory.GetResource(key);
    return resource != nullptr ? resource->Amount() : 0;
}

// An unassigned text is skipped, so a layout may leave out some of the amounts.
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) {
        target->SetText(std::move(value));
    }
}

}  // namespace

void BossRequirementsWidget::Describe(engine::Schema<BossRequirementsWidget>& s) {
    s.Field("combatPowerAmountText", &BossRequirementsWidget::combatPowerAmountText);
    s.Field("gasAmountText", &BossRequirementsWidget::gasAmountText);
    s.Field("bossTicketsAmountText", &BossRequirementsWidget::bossTicketsAmountText);
    s.Field("getMoreCombatPowerButton", &BossRequirementsWidget::getMoreCombatPowerButton);
    s.Field("getMoreGasButton", &BossRequirementsWidget::getMoreGasButton);
    s.Field("getMoreBossTicketsButton", &BossRequirementsWidget::getMoreBossTicketsButton);
}

void BossRequirementsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossRequirementsWidget::Construct);
}

void BossRequirementsWidget::Construct(IInventory& inventory, IConfigsService& configs,
                                       IBossFacade& bossFacade, IPaidProductsFacade& paidProducts,
                                       ISaveDataService& saves,
                                       IPlayerCalculatorFacade& playerCalculator,
                                       IOfferFacade& offers, const CounterTapDialogs& dialogs) {
    inventory_ = &inventory;
    configs_ = &configs;
    bossFacade_ = &bossFacade;
    paidProducts_ = &paidProducts;
    saves_ = &saves;
    playerCalculator_ = &playerCalculator;
    offers_ = &offers;
    dialogs_ = &dialogs;
}

// Without an inventory Construct has not run yet, and nothing is subscribed. Subscribing does not
// fill the texts: they stay as they are until Setup is called or a resource changes.
void BossRequirementsWidget::OnEnable() {
    if (inventory_ == nullptr) {
        return;
    }
    // The handlers capture this, so the subscriptions are kept in members that OnDisable can
    // clear.
    inventoryChanged_ =
        engine::ScopedSubscription(inventory_->OnAnyResourceChanged(), [this] { Setup(); });
    if (Button* button = getMoreCombatPowerButton.Get()) {
        combatPowerPressed_ =
            engine::ScopedSubscription(button->OnClick, [this] { GetMoreCombatPower(); });
    }
    if (Button* button = getMoreGasButton.Get()) {
        gasPressed_ = engine::ScopedSubscription(button->OnClick, [this] { GetMoreGas(); });
    }
    if (Button* button = getMoreBossTicketsButton.Get()) {
        tokensPressed_ =
            engine::ScopedSubscription(button->OnClick, [this] { GetMoreBossTokens(); });
    }
}

// Assigning empty subscriptions lets go of the old ones, so a disabled widget no longer reacts to
// resources or presses, and enabling it again does not leave two handlers on one button.
void BossRequirementsWidget::OnDisable() {
    inventoryChanged_ = {};
    combatPowerPressed_ = {};
    gasPressed_ = {};
    tokensPressed_ = {};
}

// Depends on the boss type and difficulty currently set in the facade, so those must be chosen
// before Setup or a press of the combat power button.
int BossRequirementsWidget::RequiredCombatPower() {
    return bossFacade_->Calculator().CalculateCombatPowerForDifficulty(
        bossFacade_->CurrentBossType(), bossFacade_->CurrentBossDifficulty());
}

// Needs Construct to have run, since the services are used without a null check. Calling it
// repeatedly is fine: each call overwrites the three texts and keeps nothing.
void BossRequirementsWidget::Setup() {
    const BossesBalance& balance = configs_->RemoteGameConfig().bossesBalance;
    SetText(combatPowerAmountText,
            br::CombatPowerText(playerCalculator_->GetTotalCombatPower(), RequiredCombatPower()));
    SetText(gasAmountText, br::GasText(Held(*inventory_, br::kGasKey), balance.gasRequirement));
    SetText(bossTicketsAmountText,
            br::TokensText(Held(*inventory_, br::kBossTokenKey), balance.bossTicketsRequirement));
}

// Too little combat power leads to the dialog about that shortage. With enough, the button opens
// the shop instead, on the weekly offers or in its plain form depending on the purchase record.
void BossRequirementsWidget::GetMoreCombatPower() {
    const int required = RequiredCombatPower();
    if (!playerCalculator_->CombatPowerCalculator().HaveEnoughCombatPower(required)) {
        paidProducts_->OpenLowCombatPowerDialog(required);
        return;
    }
    IUIManager* ui = GetUIManager();
    Dialog* shopDialog = ui != nullptr ? ui->FindDialog(dialogs_->shop.type) : nullptr;
    // The cast gives null for a null dialog as well as for one that is not a shop, so the single
    // check below covers a missing UI manager, a missing dialog and a wrong type.
    auto* shop = dynamic_cast<IShopDialog*>(shopDialog);
    if (shop == nullptr) {
        engine::log::Error("[BossRequirementsWidget] No shop dialog to open");
        return;
    }
    const auto shopRecord = saves_->LoadData<ShopSaveData>();
    // Stays null when there is no shop record or no entry for the weekly scrap product. Both count
    // as not bought, so the shop then opens on its weekly offers.
    const ShopPurchaseInfo* purchase = nullptr;
    if (shopRecord != nullptr) {
        const auto& purchases = shopRecord->purchases;
        const auto found =
            std::find_if(purchases.begin(), purchases.end(), [](const ShopPurchaseInfo& entry) {
                return entry.guid == std::string(br::kWeeklyScrapProduct);
            });
        // Points into the purchases of shopRecord, so that record has to stay alive until
        // OpensWeeklyOffers has read the entry.
        purchase = found != purchases.end() ? &*found : nullptr;
    }
    if (br::OpensWeeklyOffers(purchase,
                              configs_->RemoteGameConfig().shopBalance.weeklyPurchaseCount)) {
        shop->OpenTo(ShopGroupType::WeeklyOffers);
    } else {
        shopDialog->Open();
    }
}

void BossRequirementsWidget::GetMoreGas() {
    const RemoteGameConfig& remote = configs_->RemoteGameConfig();
    const std::optional<int> offer =
        br::GasToOffer(Held(*inventory_, br::kGasKey), remote.bossesBalance.gasRequirement,
                       remote.gasResourceLimit);
    // The amount passed on is the total to reach, not the missing part: holding 15 with 20
    // required passes 20, not 5.
    if (offer.has_value()) {
        paidProducts_->OpenGetMoreGasDialog(*offer, br::kGetMoreGasAdKey,
                                            br::kGetMoreGasHardOutcome, br::kGetMoreGasSource);
        return;
    }
    IUIManager* ui = GetUIManager();
    auto* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    Button* button = getMoreGasButton.Get();
    if (info == nullptr) {
        engine::log::Error(
            "[BossRequirementsWidget] No informational dialog for GAS_LIMIT_REACHED");
        return;
    }
    // The popup appears at the gas button, or at the zero position when no button is assigned.
    info->ShowLocalized(button != nullptr ? button->transform()->Position() : engine::Vector3{},
                        "GAS_LIMIT_REACHED", kGasLimitPopupSeconds);
}

void BossRequirementsWidget::GetMoreBossTokens() {
    offers_->ShowOffer(OfferTypeId::BossToken);
}

}  // namespace game
