#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>
#include <vector>

#include "debug/panel/DebugTab.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace engine {
class IStoredSettings;
}  // namespace engine

namespace game {
class IGameStateMachine;
class IHarvestingStateEntry;
class IZonesFacade;
}  // namespace game

namespace game::debugpanel {

// The scene page: loads a scene straight into free play; the reload also drops the legacy
// main record, and the random expedition draws a new seed first.
class DebugTabScene final : public DebugTab {
public:
    static constexpr float kCurtainFadeTime = 0.5F;
    static constexpr int kSeedFrom = 1000;
    static constexpr int kSeedUntil = 5000;  // exclusive

    engine::Ref<Button> loadCarSceneButton;  // set in the template
    engine::Ref<Button> loadTutorialSceneButton;
    engine::Ref<Button> loadCampHubSceneButton;
    engine::Ref<Button> loadExpedition;
    engine::Ref<Button> loadRandomExpedition;
    engine::Ref<Button> reloadGameButton;

    static void Describe(engine::Schema<DebugTabScene>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructScene(IZonesFacade& zonesFacade, IGameStateMachine& gameStateMachine,
                        IHarvestingStateEntry& harvesting, engine::IStoredSettings& settings);
    void LoadScene(const std::string& sceneName);
    void ReloadGame();
    void LoadRandomExpedition();

protected:
    void OnDestroy() override;

private:
    void Setup();

    IZonesFacade* zones_ = nullptr;
    IGameStateMachine* gameStateMachine_ = nullptr;
    IHarvestingStateEntry* harvesting_ = nullptr;
    engine::IStoredSettings* settings_ = nullptr;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace game::debugpanel

#endif
