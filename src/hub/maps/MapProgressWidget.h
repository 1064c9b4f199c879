#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BuildingBehaviour;
class ILocalizationService;
class ProgressBar;
class ResourceConverter;

// The running action's popup on a map interest point: a bar, the time left and the reward's
// picture, folded into a compact finished look once the action is done. It folds once, on
// unscaled time, as game time stands still while the map is open; from then on it stays folded.
class MapProgressPopup : public engine::Component, public engine::IInjectable {
public:
    static constexpr float COMPLETED_ANIMATION_DURATION = 0.25f;

    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::Image> highlightedBackground;
    engine::Ref<engine::RectTransform> progressBarRectTransform;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Image> rewardImage;
    int popupClosedWidth = 0;

    static void Describe(engine::Schema<MapProgressPopup>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService) {
        localization_ = &localizationService;
    }

    bool Opened() const { return opened_; }
    void PlayCompletedAnimation(float animationDuration);
    // The bar from the target's progress, the timer from its seconds left.
    void UpdateTimer();

protected:
    // The reward shows its sprite; an action already done folds at once.
    void Begin(const SpriteAddress& rewardSprite, bool completed);
    void Update() override;

    // The attached target's reading; nothing attached reads as not started.
    virtual bool HasTarget() const = 0;
    virtual float Progress() const = 0;
    virtual double SecondsLeft() const = 0;

private:
    ILocalizationService* localization_ = nullptr;
    bool opened_ = true;
};

// The popup of a building's timed action (a repair, the camp's tool upgrade).
class MapProgressWidget final : public MapProgressPopup {
public:
    static void Describe(engine::Schema<MapProgressWidget>& s) { s.Base<MapProgressPopup>(); }
    void Setup(BuildingBehaviour& buildingBehaviour, const SpriteAddress& rewardSprite,
               bool completed);

protected:
    bool HasTarget() const override { return static_cast<bool>(attachedToBuilding_); }
    float Progress() const override;
    double SecondsLeft() const override;

private:
    engine::Ref<BuildingBehaviour> attachedToBuilding_;
};

// The popup of a converter's running batch.
class MapConverterProgressWidget final : public MapProgressPopup {
public:
    static void Describe(engine::Schema<MapConverterProgressWidget>& s) {
        s.Base<MapProgressPopup>();
    }
    void Setup(ResourceConverter& converter, const SpriteAddress& rewardSprite, bool completed);

protected:
    bool HasTarget() const override { return converter_ != nullptr; }
    float Progress() const override;
    double SecondsLeft() const override;

private:
    // Not a component: the scene's converters live as long as the scene, which outlives the
    // map's widgets (made anew on each open).
    ResourceConverter* converter_ = nullptr;
};

}  // namespace game
