/*
 * Turns the end of a building's assembly into a sprite flight across the UI, then updates the
 * buttons it was aimed at. Awake finds the building on the same object, OnEnable subscribes to it,
 * and Emit picks the two ends of the flight. The buttons change in the flight's end callback, so
 * an Emit that returns early leaves them as they were.
 */
#include "hub/buildings/EmitExpeditionButtonParticleOnAssemble.h"

#include <vector>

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
#include "ui/hud/ExpandableTravelWidget.h"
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
    // OnEnable reads this reference to subscribe, so it has to be filled here first; without a
    // building the component stays idle.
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
    // The claim dialog's picture is the starting point, so the dialog must still be obtainable
    // when the assembly completes.
    const engine::RectTransform* picture = claim != nullptr ? claim->MainImageTransform() : nullptr;
    if (picture == nullptr || hud == nullptr) {
        return;
    }
    engine::GameObject* mapButton = hud->expeditionMapButton.Get();
    const engine::Transform* target = nullptr;
    // Weak list of the buttons to update on landing. The HUD's own map button goes in even when it
    // is inactive and the flight heads for the travel button instead.
    std::vector<engine::Ref<ExpeditionMapButton>> called;
    if (mapButton != nullptr) {
        called.emplace_back(mapButton->GetComponent<ExpeditionMapButton>());
    }
    engine::Ref<ExpandableTravelWidget> panel;
    // An active map button wins; the travel button is tried when the map button is missing or
    // inactive. With neither, target stays null and nothing is sent.
    if (mapButton != nullptr && mapButton->ActiveInHierarchy()) {
        target = mapButton->transform();
    } else if (auto* travel = dynamic_cast<engine::Component*>(hud->expandableTravelButton.Get())) {
        // The widget is held through a type that is not itself a component, hence the cast; it
        // yields null for an empty reference too.
        target = travel->transform();
        // The panel's own map button is the one the player can press while the panel stands in
        // for the HUD's, so it shows the call too, and the collapsed panel its dot.
        if (engine::GameObject* holder = hud->expandableTravelButtonHolder.Get()) {
            for (ExpeditionMapButton* button :
                 holder->GetComponentsInChildren<ExpeditionMapButton>(true)) {
                called.emplace_back(button);
            }
            panel = holder->GetComponentInChildren<ExpandableTravelWidget>(true);
        }
    }
    if (target == nullptr) {
        return;
    }
    SpriteFlightData::Shape shape;
    // Positions are read once here, and the raw transform pointers are not kept beyond this call.
    shape.spawnPosition = picture->Position();
    shape.targetPosition = target->Position();
    shape.sprite = spriteToEmit;
    shape.flightType = FlightType::FromUI;
    shape.size = particleSize;
    // Runs after Emit has returned, so it owns copies of the references and checks each one: a
    // button or panel destroyed during the flight is skipped.
    shape.onEnd = [called, panel] {
        for (const engine::Ref<ExpeditionMapButton>& entry : called) {
            if (ExpeditionMapButton* button = entry.Get()) {
                button->ShowEnterHubVisuals();
            }
        }
        if (ExpandableTravelWidget* travel = panel.Get()) {
            travel->CheckNotification();
        }
    };
    SpriteFlights::Show(SpriteFlightData::WithSolidAmount(std::move(shape), 1, kMaxParticles));
}

}  // namespace game
