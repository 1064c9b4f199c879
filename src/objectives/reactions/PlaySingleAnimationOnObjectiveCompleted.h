#pragma once

#include <string>

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

// Plays its clip once its objective is done: in full at the completion, at its end pose for a
// scene loaded after it and whenever the object is enabled again after it played.
class PlaySingleAnimationOnObjectiveCompleted : public ObjectiveReaction {
public:
    std::string id;
    engine::ClipTransition clip;
    engine::Ref<engine::AnimationPlayer> animationPlayer;

    static void Describe(engine::Schema<PlaySingleAnimationOnObjectiveCompleted>& s);

    bool IsPlayed() const { return isPlayed_; }

protected:
    void OnEnable() override;

private:
    void Constructed() override { TryPlay(true); }
    void OnObjectiveCompleted(Objective& objective) override;
    void TryPlay(bool instant);
    void Play(bool instant);

    bool isPlayed_ = false;
};

}  // namespace game
