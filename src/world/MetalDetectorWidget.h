#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class IUiPool;

// The metal detector on the HUD, handed out by the UI widget pool: the distance to the buried
// treasure as a number and as a row of bars that light as the player comes closer. It only
// displays; the treasure hunt feeds it every frame.
class MetalDetectorWidget final : public Widget {
public:
    static constexpr const char* kTooFar = "TOO FAR";

    engine::Ref<engine::Text> distanceText;
    std::vector<engine::Ref<engine::Image>> bars;  // bar 0 lights first
    engine::Ref<engine::Transform> target;         // a slot of the template

    static void Describe(engine::Schema<MetalDetectorWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructMetalDetector(IUiPool& uiPool);

    // "TOO FAR" with the gauge at 0 from `maxDistance` on, else the distance with one decimal
    // and the gauge at the nearness.
    void SetText(float distance, float maxDistance);
    // Bar i of n lights from i / n on; a bar that lights up is punched once.
    void SetProgressbar(float normalizedValue);
    // Back into the widget pool.
    void Hide();

private:
    IUiPool* uiPool_ = nullptr;
};

}  // namespace game
