/*
 * Declares the panel's expedition page: the controls its template fills, the handlers they run and
 * the services behind them. The page also answers, through the switches interface it implements,
 * whether auto-complete is on, so other code can ask without knowing the panel. Service pointers
 * are null until injection, and some may stay null afterwards. Control subscriptions last from one
 * enabling to the next disabling.
 */
#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <vector>

#include "debug/panel/DebugTab.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {
class IAssets;
class IBossFacade;
class ILootDropService;
class IConfigsService;
class IExpeditionProgress;
class IInventory;
class IItemsFactory;
class ILoadExpeditionStateEntry;
class INpcSaving;
class IWorldObjectsSaveService;
class IZonesFacade;
class MapTypeProvider;
class Toggle;
}  // namespace game

namespace game::debugpanel {

// The expeditions page: completes the next, the running or every level, loads a zone's level,
// opens the scene's chests, forces the enemy level of later builds and switches the
// auto-complete flag the level cards read.
class DebugTabExpeditions final : public DebugTab, public IDebugExpeditionSwitches {
public:
    // A reference may stay unset if the template has no such control; the code tests each one
    // before use, so a reduced page still works.
    engine::Ref<Button> completeAllExpeditions;  // set in the template
    engine::Ref<Button> completeNextExpedition;
    engine::Ref<Button> completeCurrentExpedition;
    engine::Ref<Button> loadExpedition;
    engine::Ref<Button> loadRandomHotelExpedition;
    engine::Ref<Button> loadRandomMallExpedition;
    engine::Ref<Button> loadRandomTrainExpedition;
    engine::Ref<Button> loadRandomMilitaryBaseExpedition;
    engine::Ref<Button> loadRandomMuseumExpedition;
    engine::Ref<Button> loadRandomMovieStudioExpedition;
    engine::Ref<Button> openAllChests;
    engine::Ref<Button> unlockAllBossLootButton;
    engine::Ref<Toggle> expeditionAutoCompleteToggle;
    engine::Ref<engine::Slider> enemyLevelSlider;
    engine::Ref<engine::Text> enemyLevelSliderValue;

    // Upper end of the slider's range, which starts at 0.
    static constexpr float kMaxEnemyLevel = 100.0F;
    // Indexes into a zone's levels count from 0, so 5 is the sixth level.
    static constexpr int kTrainLevelIndex = 5;
    // Handed both to the reward draw and to the loot drop, which have to use the same difficulty.
    static constexpr int kBossLootDifficulty = 10;
    // One draw a frame; the draws can keep failing while rewards remain.
    static constexpr int kMaxBossLootDraws = 100;

    // Names the fields for the schema, so a control added above must be added there too.
    static void Describe(engine::Schema<DebugTabExpeditions>& s);

    // Runs the base's injection, then both Construct methods below.
    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The two vectors hold services a scene may lack; the first entry of each is kept.
    void ConstructExpeditions(IZonesFacade& zonesFacade, IConfigsService& configsService,
                              MapTypeProvider& mapTypeProvider,
                              IWorldObjectsSaveService& worldObjectsSaveService,
                              IInventory& inventory, IItemsFactory& itemsFactory, IAssets& assets,
                              ILoadExpeditionStateEntry& expeditionLoading,
                              std::vector<INpcSaving*> npcSaving,
                              std::vector<IExpeditionProgress*> expeditionProgress);
    void ConstructBossLoot(IBossFacade& bossFacade, ILootDropService& lootDropService);

    // True only while debugging is enabled as well, whatever the stored switch says.
    bool IsExpeditionAutoCompleteEnabled() const override;
    // Decides which of the two single-completion buttons is shown.
    bool InExpedition() const;

    void ToggleExpeditionAutoComplete(bool value);
    void OnEnemyLevelSliderValueChanged(float value);
    void OnCompleteCurrentExpeditionClick();
    void OnCompleteAllExpeditionsClick();
    void CompleteNextExpedition();
    void LoadExpedition(ExpeditionZoneName zoneName, int levelIndex);
    void OnLoadExpeditionClick();
    void HandleOpenAllChests();
    void OnUnlockCurrentBossRareLootClicked();
    // Runs over many frames; the caller need not keep the task, but the injected boss and loot
    // services must be there.
    engine::Task<void> UnlockCurrentBossRareLoot();

protected:
    void Awake() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // Does nothing for an unknown zone or an index past its last level.
    void CompleteLevelWithContent(ExpeditionZoneName zone, int levelIndex);

    // Borrowed from the injector, never deleted here.
    IZonesFacade* zones_ = nullptr;
    IConfigsService* configs_ = nullptr;
    MapTypeProvider* mapType_ = nullptr;
    IWorldObjectsSaveService* worldObjects_ = nullptr;
    IInventory* inventory_ = nullptr;
    IItemsFactory* itemsFactory_ = nullptr;
    IAssets* assets_ = nullptr;
    ILoadExpeditionStateEntry* expeditionLoading_ = nullptr;
    // Null where the scene offers none; test before use.
    INpcSaving* npcSaving_ = nullptr;
    // Null where the scene offers none, in which case the page counts as outside an expedition.
    IExpeditionProgress* expeditionProgress_ = nullptr;
    IBossFacade* bosses_ = nullptr;
    ILootDropService* loot_ = nullptr;
    // The bare switch without the debugging gate; read it through IsExpeditionAutoCompleteEnabled.
    bool autoComplete_ = false;
    // Holds the handlers that capture this tab; clearing it unbinds them all at once.
    std::vector<engine::ScopedSubscription> whileEnabled_;
};

}  // namespace game::debugpanel

#endif
