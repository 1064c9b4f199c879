#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class Button;
class IFeatureUnlocks;
class ILocalizationService;
class IZonesFacade;
class NpcConfig;

// Sends the player to the expedition level where a missing NPC waits: the panel tells that
// the NPC is missing while expeditions are locked, else offers the level; a zone not reached
// yet gets the unavailable look and a hint to progress further.
class RescueNpcWidget final : public Widget {
public:
    static constexpr const char* PROGRESS_FURTHER_EXPEDITIONS = "PROGRESS_FURTHER_EXPEDITIONS";
    static constexpr float kHintSeconds = 1.0F;

    engine::AssetRef<NpcConfig> npcConfig;  // set in the scene
    engine::Ref<engine::RectTransform> missingNpc;
    engine::Ref<engine::RectTransform> goToExpedition;
    engine::Ref<Button> openExpeditionButton;
    engine::Ref<engine::GameObject> expeditionAvailableObject;
    engine::Ref<engine::GameObject> expeditionUnavailableObject;

    static void Describe(engine::Schema<RescueNpcWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZonesFacade& zonesFacade, ILocalizationService& localizationService,
                   IFeatureUnlocks& featureUnlockService);

    bool IsExpeditionAvailable() const;
    void OpenExpedition();

protected:
    void OnEnable() override;

private:
    void Refresh();

    IZonesFacade* zonesFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IFeatureUnlocks* featureUnlockService_ = nullptr;
    engine::ScopedSubscription clicked_;
};

}  // namespace game
