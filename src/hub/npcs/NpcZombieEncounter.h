#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/CaptiveNpcEncounter.h"
#include "hub/npcs/NpcBubble.h"

namespace engine {
class Transform;
}

namespace game {

class IEnemyFacade;
class IExpeditionProgress;
class ILocalizationService;
class ISceneService;
class IUIManager;
class IZonesFacade;

// An expedition's captive NPC: its trigger opens only once the level's kill target is met.
// Its bubble asks for help while the player is away and counts the kills while the player
// stands by without enough of them.
class NpcZombieEncounter final : public CaptiveNpcEncounter {
public:
    static constexpr int kDefaultRequiredKills = 10;

    engine::Ref<engine::Transform> helpNotificationTransform;  // set in the scene

    static void Describe(engine::Schema<NpcZombieEncounter>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IZonesFacade& zonesFacade,
                   ILocalizationService& localizationService,
                   IExpeditionProgress& expeditionProgress, IUIManager& uiManager,
                   IEnemyFacade& enemyFacade);

    int RequiresKills() const { return requiresKills_; }
    bool AllEnemiesKilled() const;
    SpeechBubble* ShownBubble() const { return cachedBubble_.Get(); }
    // The help text's key: the scavenger's own, or the common one.
    const char* HelpKey() const;

protected:
    void OnInit() override;
    void OnTrigger() override;

private:
    void EnterTrigger();
    void ExitTrigger();
    void OnEnemyDeath();
    void ShowFirstHelp();
    void ShowHelp(const std::string& text, bool withDistance);
    bool IsScavenger() const;
    engine::Transform& BubbleAnchor();

    ISceneService* sceneService_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IExpeditionProgress* expeditionProgress_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IEnemyFacade* enemyFacade_ = nullptr;
    int requiresKills_ = kDefaultRequiredKills;
    NpcBubble cachedBubble_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
