/*
 * Sends a claimed amount as a sprite flight from a converter's widget to the HUD. Start copies
 * what it needs of the resource and queues the work on the runner; Fly runs after the wait and
 * only then looks up the HUD, so the flight aims at where the counter stands at that moment.
 */
#include "economy/ui/ConverterClaimFlight.h"

#include <string>
#include <utility>

#include "config/records/ResourceConfigs.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/audiofx/SpriteFlightData.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourcesHeader.h"

namespace game::ConverterClaimFlight {
namespace {

void Fly(ISpriteFlight& flights, IUIManager* uiManager, const std::string& key,
         const std::string& sprite, int amount, const engine::Vector3& from) {
    auto* hud = uiManager != nullptr ? uiManager->GetDialog<GameplayDialog>() : nullptr;
    ResourcesHeader* header = hud != nullptr ? hud->GetResourcesHeader() : nullptr;
    if (header == nullptr) {
        return;
    }
    // A resource without its own counter flies to the header's default spot instead, and then
    // nothing pulses on arrival.
    CollectedResourceInfoWidget* counter = header->FindWidget(key);
    engine::Transform* target =
        counter != nullptr ? counter->transform() : header->defaultResourceTransform.Get();
    if (target == nullptr) {
        return;
    }
    SpriteFlightData::Shape shape;
    shape.spawnPosition = from;
    shape.targetPosition = target->Position();
    shape.sprite = sprite;
    shape.flightType = FlightType::FromUI;
    if (counter != nullptr) {
        // The counter may be gone by the time the sprites land, so the callback holds a Ref and
        // checks it again.
        shape.onImpact = [pulsed = engine::Ref<CollectedResourceInfoWidget>(counter)] {
            if (CollectedResourceInfoWidget* live = pulsed.Get()) {
                live->PlayPulseAnimation();
            }
        };
    }
    flights.Show(SpriteFlightData::WithSolidAmount(std::move(shape), amount, kMaxParticles));
}

}  // namespace

void Start(ICoroutineRunner& runner, ISpriteFlight& flights, IUIManager* uiManager,
           const ResourceBaseConfig& resource, int amount, const engine::Vector3& from) {
    if (amount < 1) {
        return;
    }
    // The key and sprite are copied, so the resource need not outlive the wait; the flight service
    // and the UI manager are only pointed at and must.
    runner.Delay(kDelay, [&flights, uiManager, key = resource.key, sprite = resource.sprite, amount,
                          from] { Fly(flights, uiManager, key, sprite, amount, from); });
}

}  // namespace game::ConverterClaimFlight
