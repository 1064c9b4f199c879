/*
 * Declares a dialog whose scene references are public fields bound by Describe and whose services
 * arrive through ConstructScavengers. No field records which tab is open; that shows only in the
 * pages, sprites and sizes SwitchTab last set. Pages and services are just forward declared, so
 * code that calls them needs their own headers.
 */
#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/Dialog.h"

namespace game {

class IConfigsService;
class IInventory;
class IOfferFacade;
class IScavengersFacade;
class ISaveDataService;
class ISceneService;
class IStoreFacade;
class ITimeService;
class ScavengersLootPage;
class ScavengersUpgradePage;
class StartScavengeWidget;
enum class StoreProductTypeId : int;

// The scavengers' screen: a loot tab and an upgrade tab under a header with the gas, the item
// find and the boost offer. Game time stands still while it is open; the first opening shows
// the loot tab, later ones the tab last shown.
class ScavengersDialog final : public Dialog {
public:
    static constexpr float TAB_TWEEN_DURATION = 0.3F;

    engine::Ref<engine::Text> itemFindValueText;
    engine::Ref<engine::Text> currentGasValueText;
    engine::Ref<Button> scavengersBoostOfferButton;
    engine::Ref<Button> lootTabButton;
    engine::Ref<Button> upgradeTabButton;
    engine::Ref<engine::Image> lootTabImage;
    engine::Ref<engine::Image> upgradeTabImage;
    // The left sprites belong to the loot tab and the right ones to the upgrade tab; an empty
    // address yields no sprite.
    SpriteAddress leftActiveTabSprite;
    SpriteAddress leftInactiveTabSprite;
    SpriteAddress rightActiveTabSprite;
    SpriteAddress rightInactiveTabSprite;
    engine::Ref<engine::Text> lootTabText;
    engine::Ref<engine::Text> upgradeTabText;
    // Its startScavengeWidget is subscribed to during injection, so this has to be set before then
    // for the gas flash to work.
    engine::Ref<ScavengersLootPage> lootPage;
    engine::Ref<ScavengersUpgradePage> upgradePage;

    ScavengersDialog() { dialogType = DialogType::Fullscreen; }

    static void Describe(engine::Schema<ScavengersDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructScavengers(IScavengersFacade& scavengers, ISceneService& scenes,
                             IConfigsService& configs, ISaveDataService& saves,
                             IInventory& inventory, ITimeService& time, IStoreFacade& store,
                             IOfferFacade& offers);

    void Refresh();
    void RefreshItemFindText();
    void OpenLootTab();
    void OpenUpgradeTab();
    // Stays true until the first OpenOver has opened the loot tab.
    bool IsFirstOpen() const { return isFirstOpen_; }

protected:
    void BeforeOpen() override;
    void OpenOver() override;
    void CloseOver() override;

private:
    // Defined in the source file, as only SwitchTab and PlaceTab use it.
    struct TabLayout;
    void SwitchTab(bool loot);
    void PlaceTab(const engine::Ref<engine::Image>& tab, const TabLayout& layout);
    void RefreshGasAmountText();
    void PlayGasAmountReduceAnimation();
    void RefreshScavengerBoostOfferButton();
    void OnPurchased(StoreProductTypeId product);

    // Borrowed pointers, null until ConstructScavengers sets them; this class does not delete
    // them.
    IScavengersFacade* scavengers_ = nullptr;
    IConfigsService* configs_ = nullptr;
    ISaveDataService* saves_ = nullptr;
    IInventory* inventory_ = nullptr;
    ITimeService* time_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    bool isFirstOpen_ = true;
    // Kept so that a new gas flash can stop the one before it.
    engine::Sequence gasSequence_;
    // Holds the handlers that capture this; emptied when a scene change starts and at the start of
    // an injection.
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
