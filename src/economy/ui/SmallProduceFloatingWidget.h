/*
 * Declares the component behind a converter's small progress widget. Services come through
 * Construct and the converter through Open, which has to be called before Update has anything to
 * show.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace engine {
class AnimationClip;
class GameObject;
class Image;
class LegacyAnimation;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class ILocalizationService;
class ProduceConverter;
class ProgressBar;

// The small form the oil widget leaves on its building when the player walks away: the count
// made, or "FULL" shrunk down once the limit is reached.
class SmallProduceFloatingWidget final : public engine::Component {
public:
    engine::Ref<engine::Image> produceResourceIcon;
    engine::Ref<engine::Text> producedCountText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::GameObject> fullLabel;
    engine::Ref<engine::GameObject> countHolder;
    // The three clips are handed together with the animation to ProduceShrink, which picks between
    // them.
    engine::AssetRef<engine::AnimationClip> unshrinkClip;
    engine::AssetRef<engine::AnimationClip> shrinkClip;
    engine::AssetRef<engine::AnimationClip> shrinkedClip;
    engine::Ref<engine::LegacyAnimation> animation;

    static void Describe(engine::Schema<SmallProduceFloatingWidget>& s);

    void Construct(ILocalizationService& localizationService, IConfigsService& configsService);
    void Open(ProduceConverter& converter);
    void Close();
    // Tells the result of the last shrink choice; false until one has shrunk the widget.
    bool IsShrinked() const { return isShrinked_; }

protected:
    void Update() override;

private:
    void CheckLimit();
    void ShowIndicators();
    void ChooseShrink();

    ILocalizationService* localizationService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    // Not owned, and null until the first Open; Close leaves it set.
    ProduceConverter* converter_ = nullptr;
    bool isShrinked_ = false;
    // The limit state as last checked. While true it stops the per-frame refresh, and comparing it
    // with the converter's current state finds the moment the limit is reached.
    bool maxLimitReached_ = false;
};

}  // namespace game
