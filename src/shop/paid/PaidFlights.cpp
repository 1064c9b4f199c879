/*
 * Sends resource sprites flying from one point to another and reports their arrival once.
 * GrantAndFly adds the amount to the inventory, then FlyResource takes the sprite and sounds from
 * the config, and Fly builds the flight and shows it.
 */
#include "shop/paid/PaidFlights.h"

#include <memory>
#include <utility>

#include "config/records/ResourceConfigs.h"
#include "foundation/contracts/audiofx/SpriteFlightData.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"

namespace game::paid_flights {

void Fly(const std::string& sprite, int count, const engine::Vector3& from,
         const engine::Vector3& to, const std::string& spawnSound, const std::string& countSound,
         std::function<void()> arrived) {
    // Shared because the two flight callbacks below are copies of one lambda and must see the same
    // action, spent or not.
    auto once = std::make_shared<std::function<void()>>(std::move(arrived));
    auto arrive = [once] {
        if (*once) {
            // Moved out and cleared before it runs, so a second callback, even one set off by the
            // action itself, finds nothing to run.
            auto run = std::move(*once);
            *once = nullptr;
            run();
        }
    };
    SpriteFlightData::Shape shape;
    shape.spawnPosition = from;
    shape.targetPosition = to;
    shape.sprite = sprite;
    shape.flightType = FlightType::FromWorld;
    // The first impact reports the arrival, without waiting for the last sprite. The end is the
    // fallback for a flight that had no impact.
    shape.onFirstImpact = arrive;
    shape.onEnd = arrive;
    shape.spawnSound = spawnSound;
    shape.countSound = countSound;
    SpriteFlights::Show(SpriteFlightData::WithSolidAmount(std::move(shape), count, kMaxSprites));
}

void FlyResource(const ResourceBaseConfig& resource, int count, const engine::Vector3& from,
                 const engine::Vector3& to, std::function<void()> arrived) {
    Fly(resource.sprite, count, from, to, resource.spawnSpriteSound, resource.countSoundSE,
        std::move(arrived));
}

void GrantAndFly(IInventory& inventory, const ResourceBaseConfig& resource, int amount,
                 const engine::Vector3& from, const engine::Vector3& to,
                 std::function<void()> arrived) {
    if (Resource* held = inventory.GetResource(resource.key)) {
        // Added before the flight starts, so the balance does not depend on the animation
        // finishing.
        held->Add(amount, "get_more_resource");
    }
    FlyResource(resource, amount, from, to, std::move(arrived));
}

}  // namespace game::paid_flights
