/*
 * Declares the page's template references, its click actions and the services it works through.
 * Describe exposes the references to the schema, InjectFrom supplies the services, and Subscribe
 * ties the two together while the tab is enabled. The public actions can also be called directly,
 * but most of them use the injected facade without a null check, so injection has to come first.
 */
#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>
#include <vector>

#include "debug/panel/DebugTab.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {
class IDamageFacade;
class IZombieNestBarrel;
class IZombieNestBarrelsRegistry;
class IZombieNestsCoreFacade;
class IZombieNestsGameplayServices;
}  // namespace game

namespace game::debugpanel {

// The zombie-nests page: starts a run (random seed or a typed level), finishes the running
// one, destroys its barrels, completes levels and areas of the nests map and shows the
// running level's seed and enemy strength.
class DebugTabZombieNests final : public DebugTab {
public:
    static constexpr int kRandomSeedFrom = 1;
    static constexpr int kRandomSeedUntil = 1000;  // exclusive
    // The largest 32-bit int, dealt to each barrel as a single hit.
    static constexpr int kBarrelHit = 2147483647;
    // The three captions mirror the choice DestroyBarrels makes: regular barrels first, then final
    // ones, then none.
    static constexpr const char* kRegularBarrels = "Destroy regular barrels";
    static constexpr const char* kFinalBarrels = "Destroy final barrels";
    static constexpr const char* kNoBarrels =
        "No barrels to destroy but still you can click this button just to relax";

    engine::Ref<Button> loadRandomZombieNestButton;  // set in the template
    engine::Ref<Button> finishCurrentZombieNest;
    engine::Ref<Button> completeCurrentLevelButton;
    engine::Ref<Button> destroyAllBarrelsButton;
    engine::Ref<Button> completeAreaButton;
    engine::Ref<Button> completeAllLevelsButton;
    engine::Ref<Button> loadSpecificLevelButton;
    // Holds the level for loadSpecificLevelButton; its text is corrected as it changes.
    engine::Ref<engine::InputField> loadSpecificLevelField;
    engine::Ref<engine::Text> currentLevelSeedText;
    engine::Ref<engine::Text> enemyHealthText;
    engine::Ref<engine::Text> enemyDamageText;

    static void Describe(engine::Schema<DebugTabZombieNests>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructNests(IZombieNestsCoreFacade& nestsCoreFacade, IDamageFacade& damageFacade,
                        std::vector<IZombieNestsGameplayServices*> nestRun);

    void LoadRandomZombieNest();
    void LoadSpecificZombieNest();
    void HandleLoadSpecificLevelFieldValueChange(const std::string& levelNumber);
    void FinishZombieNest();
    void CompleteCurrentLevel();
    void CompleteArea();
    void CompleteAllLevels();
    void DestroyBarrels();
    void RefreshDestroyBarrelsButton();

protected:
    void OnEnable() override;
    void Update() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // Coroutines behind CompleteCurrentLevel and CompleteArea; they can outlast the click and even
    // the tab.
    engine::Task<void> HandleCompleteCurrentLevel();
    engine::Task<void> HandleCompleteArea();
    void Hit(IZombieNestBarrel& barrel);
    void CloseDebugDialog();

    // Null until ConstructNests has run, which OnEnable checks.
    IZombieNestsCoreFacade* nests_ = nullptr;
    IDamageFacade* damage_ = nullptr;
    // Stays null when no nest run is bound, and both barrel methods then return at once.
    IZombieNestBarrelsRegistry* barrels_ = nullptr;
    // Handlers here capture this, so the list is cleared in Unsubscribe.
    std::vector<engine::ScopedSubscription> whileEnabled_;
};

}  // namespace game::debugpanel

#endif
