#pragma once

#include <string>

#include "economy/producers/ProduceDialog.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"

namespace engine {
class AnimationClip;
class GameObject;
class LegacyAnimation;
}  // namespace engine

namespace game {

// The small producer panel beside a producer, showing its units ready; created free by the UI
// factory, outside the UI manager's registry. At the limit it shows its full label and shrinks;
// disabled, it takes the shrunk pose, so the next enabling unshrinks unless it is full.
class SmallProduceDialog final : public ProduceDialog {
public:
    engine::Ref<engine::GameObject> fullLabel;
    engine::Ref<engine::GameObject> producedCountObject;
    engine::Ref<engine::LegacyAnimation> animation;
    engine::AssetRef<engine::AnimationClip> unshrinkClip;
    engine::AssetRef<engine::AnimationClip> shrinkClip;
    engine::AssetRef<engine::AnimationClip> shrinkedClip;

    static void Describe(engine::Schema<SmallProduceDialog>& s);

    bool IsShrinked() const { return isShrinked_; }

protected:
    void Refresh() override;
    std::string GetProducedCountString() override;
    void OnDisable() override;

private:
    bool isShrinked_ = false;
};

}  // namespace game
