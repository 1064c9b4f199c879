#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "hub/npcs/NpcBubble.h"

namespace game {

class ICoroutineRunner;
class IFeatureUnlocks;
class ILocalizationService;
class INpcService;
class IObjectiveSystem;
class ISceneService;
class IUIManager;
class IZonesFacade;
class MapChunk;
class NpcConfig;

// The hint over the scavengers' place while their friend is missing: once its chunk is open,
// a rescue bubble whose button goes to his level when that level is available, otherwise a
// missing-friend bubble; nothing once he is saved. A burst of events leads to one decision
// 0.2 s after the last.
class ScavengerPopupHandler final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kDecisionDelay = 0.2F;
    static constexpr float kHintSeconds = 1.0F;
    static constexpr const char* RESCUE = "RESCUE";
    static constexpr const char* MISSING_FRIEND = "MISSING_FRIEND";
    static constexpr const char* GOTO_EXPEDITION = "GOTO_EXPEDITION";
    static constexpr const char* PROGRESS_FURTHER = "PROGRESS_FURTHER";

    engine::AssetRef<NpcConfig> npcConfig;  // set in the scene
    float distanceToPlayerToDisplay = 0.0F;
    engine::AssetRef<engine::Sprite> icon;

    static void Describe(engine::Schema<ScavengerPopupHandler>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZonesFacade& zones, ISceneService& scenes, IObjectiveSystem& objectives,
                   ILocalizationService& localization, INpcService& npcs,
                   ICoroutineRunner& routines, IUIManager& uiManager, IFeatureUnlocks& unlocks);

    void Refresh();
    void GoToExpedition();
    ISpeechBubble* ShownBubble() const;

protected:
    void Start() override { Refresh(); }

private:
    void Decide();
    bool ExpeditionAvailable() const;

    IZonesFacade* zones_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    INpcService* npcs_ = nullptr;
    ICoroutineRunner* routines_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IFeatureUnlocks* unlocks_ = nullptr;
    engine::Ref<MapChunk> parentMapChunk_;
    NpcBubble speechBubble_;
    engine::RoutineHandle delayRoutine_;
    // A decision runs only for the latest refresh, also where a runner cannot stop a delay.
    unsigned refreshes_ = 0;
    engine::ScopedSubscription objectiveChanged_;
    engine::ScopedSubscription chunkUnlocked_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
