#include "hub/buildings/EmitExpeditionButtonParticleOnAssemble.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "foundation/contracts/audiofx/SpriteFlightData.h"
#include "foundation/contracts/expeditions/ITravelButtonFlight.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

void EmitExpeditionButtonParticleOnAssemble::Describe(
    engine::Schema<EmitExpeditionButtonParticleOnAssemble>& s) {
    s.Field("spriteToEmit", &EmitExpeditionButtonParticleOnAssemble::spriteToEmit);
    s.Field("particleSize", &EmitExpeditionButtonParticleOnAssemble::particleSize);
}

void EmitExpeditionButtonParticleOnAssemble::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EmitExpeditionButtonParticleOnAssemble::Construct);
}

void EmitExpeditionButtonParticleOnAssemble::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void EmitExpeditionButtonParticleOnAssemble::Awake() {
    repairableBehavior_ = GetComponent<RepairableBuildingBehaviour>();
}

void EmitExpeditionButtonParticleOnAssemble::OnEnable() {
    if (RepairableBuildingBehaviour* building = repairableBehavior_.Get()) {
        assembled_ = engine::ScopedSubscription(building->OnAssembleCompleted, [this] { Emit(); });
    }
}

void EmitExpeditionButtonParticleOnAssemble::Emit() {
    auto* claim = uiManager_ != nullptr ? uiManager_->GetDialog<ClaimDialog>() : nullptr;
    auto* hud = uiManager_ != nullptr ? uiManager_->GetDialog<GameplayDialog>() : nullptr;
    const engine::RectTransform* picture = claim != nullptr ? claim->MainImageTransform() : nullptr;
    if (picture == nullptr || hud == nullptr) {
        return;
    }
    engine::GameObject* mapButton = hud->expeditionMapButton.Get();
    const engine::Transform* target = nullptr;
    if (mapButton != nullptr && mapButton->ActiveInHierarchy()) {
        target = mapButton->transform();
    } else if (auto* travel = dynamic_cast<engine::Component*>(hud->expandableTravelButton.Get())) {
        target = travel->transform();
    }
    if (target == nullptr) {
        return;
    }
    engine::Ref<ExpeditionMapButton> enterHub(
        mapButton != nullptr ? mapButton->GetComponent<ExpeditionMapButton>() : nullptr);
    SpriteFlightData::Shape shape;
    shape.spawnPosition = picture->Position();
    shape.targetPosition = target->Position();
    shape.sprite = spriteToEmit;
    shape.flightType = FlightType::FromUI;
    shape.size = particleSize;
    shape.onEnd = [enterHub] {
        if (ExpeditionMapButton* button = enterHub.Get()) {
            button->ShowEnterHubVisuals();
        }
    };
    SpriteFlights::Show(SpriteFlightData::WithSolidAmount(std::move(shape), 1, kMaxParticles));
}

}  // namespace game
