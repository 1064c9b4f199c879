#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/INpcRescueEncounter.h"
#include "hub/npcs/CaptiveNpcEncounter.h"
#include "hub/npcs/NpcBubble.h"

namespace engine {
class Transform;
}

namespace game {

class ILocalizationService;
class IObjectiveSystem;
class ISceneService;
class IUIManager;
class KillSpecificEnemiesObjective;

// A captive NPC in a hub, trapped among zombies: its trigger opens once its kill objective is
// completed. The NPC is spawned on every load, saved or not; once rescued it stays where it
// ran to, and a later load shows it at its encounter without bubble or trigger.
class NpcRescueEncounter final : public CaptiveNpcEncounter, public INpcRescueEncounter {
public:
    engine::Ref<engine::Transform> helpNotificationTransform;  // set in the scene
    engine::Ref<KillSpecificEnemiesObjective> killEnemiesObjective;

    static void Describe(engine::Schema<NpcRescueEncounter>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, ILocalizationService& localizationService,
                   INpcService& npcService, IObjectiveSystem& objectiveSystem,
                   IUIManager& uiManager);

    void Initialise(const engine::Vector3& position, const engine::Vector3& savePosition) override;
    bool IsNpcSaved() const { return SaveCheck(); }
    engine::Transform* NpcTransform() const override;
    bool KillObjectiveCompleted() const;
    SpeechBubble* ShownBubble() const { return cachedBubble_.Get(); }

protected:
    void OnInit() override;
    void OnTrigger() override;
    void OnDestinationReached() override {}

private:
    void RefreshTrigger();
    void EnterTrigger();
    void ExitTrigger();
    void ShowKillCounter();
    void ShowHelp();
    void EnemiesChanged();
    void DisplayedObjectiveChanged();
    engine::Transform& BubbleAnchor();
    bool PlayerInTrigger() const;

    ISceneService* sceneService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IObjectiveSystem* objectiveSystem_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    int requiresKills_ = 0;
    int currentKillCount_ = 0;
    NpcBubble cachedBubble_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
