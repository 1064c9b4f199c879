#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "hub/MapMarkers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class Produce;
class ProgressBar;

// A producer on the hub map: its progress to the next unit and what is ready, folded into a
// compact look once the limit is reached. Refreshed once per real second, as game time stands
// still while the map is open.
class MapInterestPointProduce final : public MapMarker, public engine::IInjectable {
public:
    static constexpr float COMPLETED_ANIMATION_DURATION = 0.25f;

    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> progressBarRectTransform;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Image> produceImage;
    engine::Ref<engine::RectTransform> arrow;
    engine::Ref<engine::GameObject> produceLimitObject;
    engine::Ref<engine::GameObject> producedAmountObject;
    engine::Ref<engine::Text> producedAmountText;
    int popupClosedWidth = 0;
    float closedPositionOffsetY = 0.0f;

    static void Describe(engine::Schema<MapInterestPointProduce>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService) { configsService_ = &configsService; }

    void Setup(Produce& produce);
    bool Opened() const { return opened_; }

    // What a refresh shows for the producer's state; the first time the limit shows it folds.
    void ShowProduction(float progress, std::string timeLeft, int producedCount, bool limitReached);
    void ShowProgress(float progress, std::string timeLeft, int producedCount);
    void PlayCompletedAnimation(float animationDuration);

protected:
    void Update() override;

private:
    void UpdateVisuals();
    void ShowLimit(bool limitReached);

    IConfigsService* configsService_ = nullptr;
    engine::Ref<Produce> attachedToProduce_;
    bool opened_ = true;
    float processTimer_ = 1.0f;
};

}  // namespace game
