#pragma once

#include <functional>
#include <string>

#include "assets/pools/IPoolable.h"
#include "config/records/SpriteAddress.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class IConfigsService;
class ISounds;

// A pooled resource icon that flies to a HUD target and deactivates when it lands, which
// hands it back to its pool.
class ResourceCurrency : public engine::Component, public engine::IInjectable, public IPoolable {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Image> resourceImage;  // set in the template
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static void Describe(engine::Schema<ResourceCurrency>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds, IConfigsService& configsService);

    // To a HUD counter at (x, y): grows in, jumps there and shrinks away, then plays the count
    // sound (the shared count sound when none is given).
    void Setup(const SpriteAddress& sprite, float duration, float targetX, float targetY,
               float targetScale, Action onComplete, const std::string& countSound);
    // Into the backpack button at (x, y), with a random jump and turn.
    void SetupForInventory(const SpriteAddress& sprite, float duration, float targetX,
                           float targetY, Action onComplete);
    // A world icon that pops out, then curves on game time to a world point and vanishes
    // there; the count sound is not played.
    void Setup(const SpriteAddress& sprite, const engine::Vector3& target,
               const std::string& countSound);
    // From the interface to a world point on real time; the completion runs as the icon has
    // shrunk, before its path ends.
    void SetupUIFlight(const SpriteAddress& sprite, const engine::Vector3& target,
                       Action onComplete);

    // The current flight's completion; a collector may take it to finish the flight at once.
    Action OnComplete;
    engine::RectTransform* RectTransform();

    // Durations of the interface flight.
    static constexpr float UI_FLIGHT_PATH = 0.6f;
    static constexpr float UI_FLIGHT_SHRINK = 0.3f;

protected:
    void OnDestroy() override;

private:
    void Begin(const SpriteAddress& sprite);
    void Land();
    void PlayCountSound(const std::string& countSound);

    ISounds* sounds_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    engine::Sequence floatSequence_;
    engine::Ref<engine::RectTransform> rect_;
};

}  // namespace game
