#pragma once

#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays its clips one after another on the object's AnimationPlayer: each starts when the
// one before reaches its end. The last one stays on its end pose (or loops) and Finished is
// raised when it ends, unless `repeat` starts the first one again. With `playOnAwake`, enabling
// starts the sequence when the player plays nothing; disabling stops it and the player.
class ClipSequence : public Component {
public:
    std::vector<ClipTransition> clips;
    int layer = 0;
    bool playOnAwake = false;
    bool repeat = false;

    // From the first clip; refused (logged, false) without clips, without a player on the
    // object or when a clip cannot be played.
    bool Play();
    // These clips become the sequence, played from the first.
    bool Play(std::vector<ClipTransition> sequence);
    // No further clip starts; what plays stays.
    void Stop();
    bool IsPlaying() const { return next_ > 0; }

    Event<> Finished;

    static void Describe(Schema<ClipSequence>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool PlayAt(std::size_t index);

    std::size_t next_ = 0;  // index of the clip to start next, 0 when idle
};

}  // namespace engine
