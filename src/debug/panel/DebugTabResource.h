/*
 * Declares the debug page for the player's materials and, through IDebugResourceSwitches, answers
 * whether resources should be destroyed at once. The page keeps two values of its own between
 * clicks, the key of the selected resource and the instant-destruction flag. The services it works
 * on are parameters of ConstructDebugTab, and the pointers for them start out null. Everything
 * here exists where ASHCAMP_DEBUG_TOOLS is nonzero, so code that names the class needs the same
 * guard.
 */
#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>
#include <vector>

#include "debug/panel/DebugTab.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/debug/DebugDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {
class GameObjectPool;
class IConfigsService;
class IGameStateMachine;
class IInventory;
class IZombieNestsCoreFacade;
class Resource;
}  // namespace game

namespace game::debugpanel {

class ResourceArithmeticsDebugButton;

// The resource page: a list of every material with its amount, add and spend buttons for the
// selected one, add-all and wipe buttons, the instant-destruction switch harvesting reads and
// a reset of the bought triple damage. Spending never goes below zero.
class DebugTabResource final : public DebugTab, public IDebugResourceSwitches {
public:
    static constexpr int kAddAllAmount = 1000;
    static constexpr const char* kDefaultResource = "currency_gems";
    static constexpr const char* kMutagen = "Mutagen";
    static constexpr const char* kInstantCaption = "Instant resource destruction ";

    std::vector<engine::Ref<ResourceArithmeticsDebugButton>>
        changeSelectedResourceAmountButtons;  // set in the template
    engine::Ref<Button> removeTripleDamage;
    engine::Ref<Button> wipeSelectedResource;
    engine::Ref<engine::Image> selectedResourceImage;
    engine::Ref<engine::Text> selectedResourceAmount;
    engine::Ref<Button> addAllResourcesButton;
    engine::Ref<Button> wipeAllResourcesButton;
    engine::Ref<Button> instantResourceKillButton;
    engine::Ref<GameObjectPool> gameObjectPool;

    static void Describe(engine::Schema<DebugTabResource>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The nests facades arrive as a list, while the tab has room for a single pointer to one of
    // them.
    void ConstructDebugTab(IInventory& inventoryService, IConfigsService& configsService,
                           IGameStateMachine& gameStateMachine,
                           std::vector<IZombieNestsCoreFacade*> nestsCore);
    void Setup();

    // The stored flag alone is not enough: with the switch on but DebuggingEnabled() false, the
    // answer is still false.
    bool InstantResourceKill() const override { return DebuggingEnabled() && instantResourceKill_; }
    // Hands out a reference to the member, so its text changes with the selection and it ends with
    // the tab; copy it to keep a key.
    const std::string& SelectedResource() const { return selectedResourceKey_; }

    void SetSelectedResource(const std::string& resourceKey);
    void OnUpdateResourceAmountClicked(int amount);
    void ToggleInstantResourceKill(bool value);
    void WipeSelectedResource();
    void AddAllResources();
    void WipeAllResources();
    void RemoveTripleDamageClick();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void FillResourceList();
    void UpdateSaveData();
    void UpdateInstantResourceKillVisual();
    void ShowSelectedAmount();
    Resource* Selected();

    IInventory* inventory_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IGameStateMachine* gameStateMachine_ = nullptr;
    IZombieNestsCoreFacade* nestsCore_ = nullptr;
    // Empty until a resource is selected.
    std::string selectedResourceKey_;
    bool instantResourceKill_ = false;
    bool setUp_ = false;
    // Scoped subscriptions detach their handlers when cleared or destroyed, so the two lists can
    // be dropped at different times.
    std::vector<engine::ScopedSubscription> buttons_;
    std::vector<engine::ScopedSubscription> whileEnabled_;
};

}  // namespace game::debugpanel

#endif
