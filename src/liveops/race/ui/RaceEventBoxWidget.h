#pragma once

#include <functional>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class AnimationState;
class Image;
}  // namespace engine

namespace game {

// One box of a race column's pile, closed or open, each look with a sprite picked at random.
// Taken from the UI pool and put back whenever the pile is rebuilt.
class RaceEventBoxWidget final : public Widget {
public:
    // Set in the template.
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::Ref<engine::Image> closedBoxImage;
    engine::Ref<engine::Image> openedBoxImage;
    engine::Ref<engine::GameObject> closedBox;
    engine::Ref<engine::GameObject> openedBox;
    std::vector<SpriteAddress> closedBoxSprites;
    std::vector<SpriteAddress> openedBoxSprites;

    static void Describe(engine::Schema<RaceEventBoxWidget>& s);

    void SetRandomClosedBoxSprite();
    void SetRandomOpenedBoxVisuals();
    // From the clip's start; `onComplete` runs when it ends.
    void PlayAnimation(const engine::ClipTransition& clip, std::function<void()> onComplete);
    bool IsOpened() const;

protected:
    // A box taken away mid-animation keeps the pose of the clip's one-second mark.
    void OnDisable() override;

private:
    void ShowLook(bool opened);

    engine::AnimationState* state_ = nullptr;
};

}  // namespace game
