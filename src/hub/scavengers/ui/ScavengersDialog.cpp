/*
 * Runs a two-tab screen with a header of gas, item find and a boost offer button. BeforeOpen
 * refreshes the header and the pages, OpenOver picks the tab on the first opening and pauses the
 * game, and CloseOver resumes it. Both tab buttons lead to SwitchTab, which swaps sprites, pages,
 * text colours and tab sizes together. Events from the inventory, the store and the start widget
 * keep the gas text and the offer button current, once ConstructScavengers has subscribed to them.
 */
#include "hub/scavengers/ui/ScavengersDialog.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/remote/OfferTypeId.h"
#include "engine/di/Instantiator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/ui/ScavengersCells.h"
#include "hub/scavengers/ui/ScavengersLootPage.h"
#include "hub/scavengers/ui/ScavengersUpgradePage.h"
#include "hub/scavengers/ui/StartScavengeWidget.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "ui/core/Button.h"

namespace game {

namespace {

constexpr OfferTypeId SCAVENGERS_BOOST_OFFER{6};

// Null when either the database or its decoration record is unavailable; callers then skip their
// colour changes.
const DecorationConfig* ScavengersDecoration(IConfigsService& configs) {
    const auto database = configs.Database();
    return database != nullptr ? database->decorationConfig.Get() : nullptr;
}

}  // namespace

// Where a tab's rectangle starts and the height it tweens to.
struct ScavengersDialog::TabLayout {
    engine::Vector2 position;
    engine::Vector2 size;
    engine::Vector2 target;
};

void ScavengersDialog::Describe(engine::Schema<ScavengersDialog>& s) {
    // closeButton is inherited, so its member pointer has the base class's type and needs the cast
    // to match this class's schema.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> ScavengersDialog::*>(&ScavengersDialog::closeButton));
    s.Field("itemFindValueText", &ScavengersDialog::itemFindValueText);
    s.Field("currentGasValueText", &ScavengersDialog::currentGasValueText);
    s.Field("scavengersBoostOfferButton", &ScavengersDialog::scavengersBoostOfferButton);
    s.Field("lootTabButton", &ScavengersDialog::lootTabButton);
    s.Field("upgradeTabButton", &ScavengersDialog::upgradeTabButton);
    s.Field("lootTabImage", &ScavengersDialog::lootTabImage);
    s.Field("upgradeTabImage", &ScavengersDialog::upgradeTabImage);
    s.Field("leftActiveTabSprite", &ScavengersDialog::leftActiveTabSprite);
    s.Field("leftInactiveTabSprite", &ScavengersDialog::leftInactiveTabSprite);
    s.Field("rightActiveTabSprite", &ScavengersDialog::rightActiveTabSprite);
    s.Field("rightInactiveTabSprite", &ScavengersDialog::rightInactiveTabSprite);
    s.Field("lootTabText", &ScavengersDialog::lootTabText);
    s.Field("upgradeTabText", &ScavengersDialog::upgradeTabText);
    s.Field("lootPage", &ScavengersDialog::lootPage);
    s.Field("upgradePage", &ScavengersDialog::upgradePage);
}

void ScavengersDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersDialog::ConstructScavengers);
}

void ScavengersDialog::ConstructScavengers(IScavengersFacade& scavengers, ISceneService& scenes,
                                           IConfigsService& configs, ISaveDataService& saves,
                                           IInventory& inventory, ITimeService& time,
                                           IStoreFacade& store, IOfferFacade& offers) {
    scavengers_ = &scavengers;
    configs_ = &configs;
    saves_ = &saves;
    inventory_ = &inventory;
    time_ = &time;
    offers_ = &offers;
    // Should injection run again, each event would be handled twice without this.
    subscriptions_.Clear();
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    if (lootTabButton) {
        subscriptions_.Add(lootTabButton->OnClick, [this] { OpenLootTab(); });
    }
    if (upgradeTabButton) {
        subscriptions_.Add(upgradeTabButton->OnClick, [this] { OpenUpgradeTab(); });
    }
    if (scavengersBoostOfferButton) {
        subscriptions_.Add(scavengersBoostOfferButton->OnClick,
                           [this] { offers_->ShowOffer(SCAVENGERS_BOOST_OFFER); });
    }
    subscriptions_.Add(inventory.OnAnyResourceChanged(), [this] { RefreshGasAmountText(); });
    // The start widget is reached through the loot page, so without a page or a widget there is no
    // flash on start and the gas text relies on the inventory event alone.
    if (StartScavengeWidget* start = lootPage ? lootPage->startScavengeWidget.Get() : nullptr) {
        subscriptions_.Add(start->OnScavengeStart, [this] {
            // The number is updated first so that the flash plays on the current amount.
            RefreshGasAmountText();
            PlayGasAmountReduceAnimation();
        });
    }
    subscriptions_.Add(store.Purchaser().OnPurchased(),
                       [this](StoreProductTypeId product) { OnPurchased(product); });
}

void ScavengersDialog::Refresh() {
    RefreshScavengerBoostOfferButton();
    RefreshGasAmountText();
    RefreshItemFindText();
    if (lootPage) {
        lootPage->Refresh();
    }
    if (upgradePage) {
        // The page finishes in its own time; the dialog does not wait for it.
        upgradePage->Refresh().Forget();
    }
}

void ScavengersDialog::RefreshItemFindText() {
    if (itemFindValueText && scavengers_ != nullptr) {
        itemFindValueText->SetText(
            Extensions::ToPrettyNumber(scavengers_->Calculator().CalculateTotalItemFind()));
    }
}

void ScavengersDialog::RefreshGasAmountText() {
    if (!currentGasValueText || inventory_ == nullptr) {
        return;
    }
    const Resource* gas = inventory_->GetResource(std::string(StartScavengeWidget::GAS));
    // An inventory without a gas entry reads as 0.
    currentGasValueText->SetText(Extensions::ToPrettyNumber(gas != nullptr ? gas->Amount() : 0));
}

// Turns the gas number red over 0.1 seconds and back to white over the next 0.5, so 0.6 in all.
void ScavengersDialog::PlayGasAmountReduceAnimation() {
    const DecorationConfig* decoration = ScavengersDecoration(*configs_);
    if (!currentGasValueText || decoration == nullptr) {
        return;
    }
    // A flash still running is dropped, or both would write the same text's colour.
    gasSequence_.Kill();
    gasSequence_ = engine::TweenManager::Current().CreateSequence();
    gasSequence_.Append(
        engine::DoColor(*currentGasValueText, static_cast<engine::Color>(decoration->red), 0.1F));
    gasSequence_.Append(
        engine::DoColor(*currentGasValueText, static_cast<engine::Color>(decoration->white), 0.5F));
}

void ScavengersDialog::RefreshScavengerBoostOfferButton() {
    if (!scavengersBoostOfferButton || saves_ == nullptr) {
        return;
    }
    const bool purchased = saves_->LoadData<ShopSaveData>()->scavengerBoostPurchased;
    // Hidden only if the boost is bought and the offer cannot be displayed: before the purchase
    // the button shows regardless, afterwards only while CanBeDisplayed agrees.
    scavengersBoostOfferButton->gameObject()->SetActive(
        !purchased || offers_->CanBeDisplayed(SCAVENGERS_BOOST_OFFER));
}

// Touches the offer button alone; the claim widget listens to the same store event and redraws its
// loot itself.
void ScavengersDialog::OnPurchased(StoreProductTypeId product) {
    if (product == StoreProductTypeId::ScavengersBoost) {
        RefreshScavengerBoostOfferButton();
    }
}

void ScavengersDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    Refresh();
}

void ScavengersDialog::OpenOver() {
    Dialog::OpenOver();
    if (isFirstOpen_) {
        // Later openings skip this, so the pages and tab sprites stay as the last SwitchTab left
        // them.
        OpenLootTab();
        isFirstOpen_ = false;
    }
    if (time_ != nullptr) {
        time_->PauseGame(0.0F);
    }
}

void ScavengersDialog::CloseOver() {
    Dialog::CloseOver();
    if (time_ != nullptr) {
        // Pairs with the pause in OpenOver; without it the game would stay paused after the dialog
        // closes.
        time_->ResumeGame(0.0F);
    }
}

void ScavengersDialog::OpenLootTab() {
    SwitchTab(true);
}

void ScavengersDialog::OpenUpgradeTab() {
    SwitchTab(false);
}

// With loot true the left tab opens and the right one closes, with false the reverse. The images,
// texts and pages are optional, but configs_ is used unchecked, so injection must have happened.
void ScavengersDialog::SwitchTab(bool loot) {
    if (lootTabImage) {
        lootTabImage->SetSprite(
            ScavengersCells::SpriteOf(loot ? leftActiveTabSprite : leftInactiveTabSprite));
    }
    if (upgradeTabImage) {
        upgradeTabImage->SetSprite(
            ScavengersCells::SpriteOf(loot ? rightInactiveTabSprite : rightActiveTabSprite));
    }
    if (lootPage) {
        lootPage->gameObject()->SetActive(loot);
    }
    if (upgradePage) {
        // Hiding just deactivates the page, while showing goes through the page's own Show.
        if (loot) {
            upgradePage->gameObject()->SetActive(false);
        } else {
            upgradePage->Show();
        }
    }
    // The opening tab grows from 80 to 100.5 in height and the closing one shrinks from 100.5 to
    // 80, at a constant width of 450. Positions shift along by 2 across and 4 up or down: the loot
    // tab sits at (-200, -50) when opened and at (-198, -46) when closed.
    const engine::Vector2 low{450.0F, 80.0F};
    const engine::Vector2 high{450.0F, 100.5F};
    if (loot) {
        PlaceTab(lootTabImage, {{-200.0F, -50.0F}, low, high});
        PlaceTab(upgradeTabImage, {{202.0F, -46.0F}, high, low});
    } else {
        PlaceTab(lootTabImage, {{-198.0F, -46.0F}, high, low});
        PlaceTab(upgradeTabImage, {{204.0F, -50.0F}, low, high});
    }
    // As the last of its siblings, the opened tab lies over the other where they overlap.
    const engine::Ref<engine::Image>& front = loot ? lootTabImage : upgradeTabImage;
    if (front) {
        front->transform()->SetAsLastSibling();
    }
    if (const DecorationConfig* decoration = ScavengersDecoration(*configs_)) {
        const auto active = static_cast<engine::Color>(decoration->white);
        const auto inactive = static_cast<engine::Color>(decoration->inactiveTextColor);
        if (lootTabText) {
            lootTabText->SetColor(loot ? active : inactive);
        }
        if (upgradeTabText) {
            upgradeTabText->SetColor(loot ? inactive : active);
        }
    }
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().tabSwitch);
    }
}

// Sets a tab to its start and tweens it to its target size. Because the start is set outright, a
// switch in mid-tween begins again from layout.size, not from the height reached so far.
void ScavengersDialog::PlaceTab(const engine::Ref<engine::Image>& tab, const TabLayout& layout) {
    engine::RectTransform* rect = tab ? tab->GetRectTransform() : nullptr;
    if (rect == nullptr) {
        return;
    }
    // A tween left over from a quick earlier switch would keep writing the size set below.
    engine::TweenManager::Current().KillTarget(rect);
    rect->SetAnchoredPosition(layout.position);
    rect->SetSizeDelta(layout.size);
    // OutBack overshoots the target slightly before it settles, which gives the tab a small
    // bounce.
    engine::DoSizeDelta(*rect, layout.target, TAB_TWEEN_DURATION)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
}

}  // namespace game
