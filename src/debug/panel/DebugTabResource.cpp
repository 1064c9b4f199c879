/*
 * Runs the debug page that adds, spends and wipes the player's resources. Injection stores the
 * services and puts off Setup until the scene is ready; Setup then wires the fixed buttons,
 * creates a button for each material resource the pool can supply and reads the stored
 * instant-kill switch. The selected key is the state most handlers share: the amount buttons, the
 * single wipe and the displayed amount look the resource up afresh through Selected(). Inventory
 * changes redraw that amount only while the page is subscribed. Handlers that touch saved records
 * load the record, edit it and save it back.
 */
#include "debug/panel/DebugTabResource.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>
#include <memory>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/StoreProductConfig.h"
#include "debug/panel/DebugResourceButton.h"
#include "debug/panel/ResourceArithmeticsDebugButton.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/Scene.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/utils/NumberText.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game::debugpanel {

namespace {

constexpr const char* kResourceDebugSource = "debug";

// Spends exactly what is held, so the amount should end at zero, and skips a resource that is
// already empty so that no spend of 0 is requested.
void SpendAll(Resource& resource) {
    if (resource.Amount() > 0) {
        resource.TrySpend(resource.Amount(), kResourceDebugSource);
    }
}

}  // namespace

void DebugTabResource::Describe(engine::Schema<DebugTabResource>& s) {
    s.Base<DebugTab>();
    // The strings are the names the schema knows the fields by, separate from the C++ names.
    // Renaming a member leaves its string valid; changing a string changes the name that stored
    // data has to use.
    s.Field("changeSelectedResourceAmountButtons",
            &DebugTabResource::changeSelectedResourceAmountButtons);
    s.Field("removeTripleDamage", &DebugTabResource::removeTripleDamage);
    s.Field("wipeSelectedResource", &DebugTabResource::wipeSelectedResource);
    s.Field("selectedResourceImage", &DebugTabResource::selectedResourceImage);
    s.Field("selectedResourceAmount", &DebugTabResource::selectedResourceAmount);
    s.Field("addAllResourcesButton", &DebugTabResource::addAllResourcesButton);
    s.Field("wipeAllResourcesButton", &DebugTabResource::wipeAllResourcesButton);
    s.Field("instantResourceKillButton", &DebugTabResource::instantResourceKillButton);
    s.Field("gameObjectPool", &DebugTabResource::gameObjectPool);
}

void DebugTabResource::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabResource::ConstructDebugTab);
}

void DebugTabResource::ConstructDebugTab(IInventory& inventoryService,
                                         IConfigsService& configsService,
                                         IGameStateMachine& gameStateMachine,
                                         std::vector<IZombieNestsCoreFacade*> nestsCore) {
    inventory_ = &inventoryService;
    configs_ = &configsService;
    gameStateMachine_ = &gameStateMachine;
    // The nests service is optional: with none registered the pointer stays null and only the
    // piggy bank step for mutagen is skipped. If there are several, the first is used.
    nestsCore_ = nestsCore.empty() ? nullptr : nestsCore.front();
    // The callback may run after the tab has been destroyed, so it holds a Ref and checks it,
    // where a captured this could dangle.
    const engine::Ref<DebugTabResource> self(this);
    Scene::Ready([self] {
        if (DebugTabResource* tab = self.Get()) {
            tab->Setup();
        }
    });
}

void DebugTabResource::Setup() {
    // Setup does its work once. A second run would subscribe each button again, and one click on
    // the instant-kill button would then flip the switch twice and leave it unchanged.
    if (setUp_ || inventory_ == nullptr) {
        return;
    }
    setUp_ = true;
    // These subscriptions go into buttons_, which lasts until OnDestroy, unlike whileEnabled_,
    // which is emptied at each Unsubscribe. The handlers capture this, so they must not outlive
    // the tab.
    const auto on = [this](const engine::Ref<Button>& button, std::function<void()> handler) {
        WhenClicked(buttons_, button, std::move(handler));
    };
    on(wipeAllResourcesButton, [this] { WipeAllResources(); });
    on(addAllResourcesButton, [this] { AddAllResources(); });
    on(wipeSelectedResource, [this] { WipeSelectedResource(); });
    on(removeTripleDamage, [this] { RemoveTripleDamageClick(); });
    on(instantResourceKillButton, [this] { ToggleInstantResourceKill(!instantResourceKill_); });
    FillResourceList();
    UpdateSaveData();
}

void DebugTabResource::FillResourceList() {
    // Without a pool no resource buttons appear, but the selection below is still made, so the
    // fixed buttons have something to act on.
    if (GameObjectPool* pool = gameObjectPool.Get()) {
        for (const auto& config : configs_->GetMaterialResources()) {
            if (auto* button = pool->Take<DebugResourceButton>()) {
                button->Setup(config->key);
                // Named by its resource, so a tester's script can tap one.
                button->gameObject()->SetName(config->key);
            }
        }
    }
    const auto& resources = inventory_->Resources();
    if (!resources.empty()) {
        // Only a starting choice: Subscribe replaces it with kDefaultResource whenever it runs
        // with an inventory.
        SetSelectedResource(resources.front()->Key());
    }
}

void DebugTabResource::UpdateSaveData() {
    instantResourceKill_ = SaveDataService()->LoadData<DebugSaveData>()->instantResourceDestruction;
    UpdateInstantResourceKillVisual();
}

void DebugTabResource::Subscribe() {
    DebugTab::Subscribe();
    // Cleared first so that a repeated Subscribe cannot stack handlers; with two in place, a click
    // worth 100 would add 200.
    whileEnabled_.clear();
    for (const auto& ref : changeSelectedResourceAmountButtons) {
        if (ResourceArithmeticsDebugButton* button = ref.Get()) {
            whileEnabled_.emplace_back(button->OnButtonClicked, [this](int amount) {
                OnUpdateResourceAmountClicked(amount);
            });
        }
    }
    if (inventory_ != nullptr) {
        whileEnabled_.emplace_back(inventory_->OnAnyResourceChanged(),
                                   [this] { ShowSelectedAmount(); });
        // Returns to the default resource on each subscribe, so an earlier choice is not kept. It
        // also redraws the amount, which may have changed while nothing was listening.
        SetSelectedResource(kDefaultResource);
    }
}

void DebugTabResource::Unsubscribe() {
    whileEnabled_.clear();
    DebugTab::Unsubscribe();
}

void DebugTabResource::OnDestroy() {
    whileEnabled_.clear();
    buttons_.clear();
    DebugTab::OnDestroy();
}

Resource* DebugTabResource::Selected() {
    // The empty key is tested before the inventory is touched, so this returns null while nothing
    // is selected. An unset inventory_ is harmless only as long as the key is empty too.
    return selectedResourceKey_.empty() ? nullptr : inventory_->GetResource(selectedResourceKey_);
}

void DebugTabResource::SetSelectedResource(const std::string& resourceKey) {
    selectedResourceKey_ = resourceKey;
    // If the key has no resource or the resource has no config, the previous picture stays, while
    // the amount below is still redrawn and shows 0 for a missing resource.
    if (const Resource* resource = Selected(); resource != nullptr && resource->Config()) {
        ShowSprite(selectedResourceImage.Get(), resource->Config()->sprite);
    }
    ShowSelectedAmount();
}

void DebugTabResource::ShowSelectedAmount() {
    engine::Text* text = selectedResourceAmount.Get();
    if (text == nullptr) {
        return;
    }
    const Resource* resource = Selected();
    text->SetText(Extensions::ToPrettyNumber(resource != nullptr ? resource->Amount() : 0,
                                             DebugResourceButton::kShortFrom));
}

void DebugTabResource::OnUpdateResourceAmountClicked(int amount) {
    Resource* resource = Selected();
    if (resource == nullptr) {
        return;
    }
    // A positive amount is added and a negative one is spent, limited to what is held. With 30
    // held, -100 gives wanted 100 and spend 30, leaving nothing; an amount of 0 falls through to a
    // spend of 0 and does nothing.
    if (amount > 0) {
        // The bank applies its own multiplier to what it is handed.
        if (selectedResourceKey_ == kMutagen && nestsCore_ != nullptr) {
            // This comes on top of the normal add below: 50 mutagen goes to the bank as 50 and to
            // the inventory as 50.
            nestsCore_->PiggyBank().StoreMutagenToPiggyBank(amount);
        }
        resource->Add(amount, kResourceDebugSource);
        return;
    }
    // Negated in 64 bits: the lowest amount has no positive int.
    const long long wanted = -static_cast<long long>(amount);
    const int spend = static_cast<int>(std::min<long long>(wanted, resource->Amount()));
    if (spend > 0) {
        resource->TrySpend(spend, kResourceDebugSource);
    }
}

void DebugTabResource::ToggleInstantResourceKill(bool value) {
    instantResourceKill_ = value;
    // Loads the whole record and changes one field, so the other debug switches saved in it are
    // kept.
    const auto record = SaveDataService()->LoadData<DebugSaveData>();
    record->instantResourceDestruction = value;
    SaveDataService()->SaveData(record);
    UpdateInstantResourceKillVisual();
}

void DebugTabResource::UpdateInstantResourceKillVisual() {
    Button* button = instantResourceKillButton.Get();
    if (button == nullptr) {
        return;
    }
    button->SetText(std::string(kInstantCaption) + (instantResourceKill_ ? "ON" : "OFF"));
    ShowSwitch(button, instantResourceKill_);
}

void DebugTabResource::WipeSelectedResource() {
    if (Resource* resource = Selected()) {
        SpendAll(*resource);
    }
}

void DebugTabResource::AddAllResources() {
    const auto database = configs_->Database();
    if (!database) {
        return;
    }
    // Walks the configured resources, not the inventory's list, and passes over empty config
    // references and keys the inventory has no resource for.
    for (const auto& config : database->resourcesConfigs) {
        if (const ResourceBaseConfig* resourceConfig = config.Get()) {
            if (Resource* resource = inventory_->GetResource(resourceConfig->key)) {
                resource->Add(kAddAllAmount, kResourceDebugSource);
            }
        }
    }
}

void DebugTabResource::WipeAllResources() {
    // Copied: the list is the inventory's own.
    const auto resources = inventory_->Resources();
    for (const std::shared_ptr<Resource>& resource : resources) {
        SpendAll(*resource);
    }
}

void DebugTabResource::RemoveTripleDamageClick() {
    // Clears the purchase flags and both offers, then the purchase count, which is skipped when no
    // triple damage product is configured.
    const auto shop = SaveDataService()->LoadData<ShopSaveData>();
    shop->tripleDamagePurchased = false;
    shop->tripleDamageStarted = false;
    shop->hubTripleDamageOffer = TripleDamageOfferState();
    shop->expeditionTripleDamageOffer = TripleDamageOfferState();
    if (const auto product =
            configs_->GetStoreProductConfigByType(StoreProductTypeId::TripleDamage)) {
        shop->ResetPurchaseCount(product->identifier);
    }
    SaveDataService()->SaveData(shop);
    const auto game = SaveDataService()->LoadData<GameSaveDataV2>();
    // A fresh record replaces the active boost entirely, so no field of the old one survives under
    // the new name.
    BoostSaveData empty;
    empty.boostName = std::string("Empty boost");
    game->damageBoost = empty;
    SaveDataService()->SaveData(game);
    // Kept last so that both records have been handed to the save service before the game
    // restarts.
    gameStateMachine_->RebootGame();
}

}  // namespace game::debugpanel

#endif
