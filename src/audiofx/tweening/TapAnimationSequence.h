#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/ITapAnimationSequence.h"

namespace game {

// A world object's tap-driven animation as far as popups drive it: started once, completed at
// once when asked. The taps and clips themselves are still to come.
class TapAnimationSequence : public engine::Component, public ITapAnimationSequence {
public:
    static void Describe(engine::Schema<TapAnimationSequence>& s) {
        s.Implements<ITapAnimationSequence>();
    }

    void StartAction() override;
    void AutoComplete() override;
    bool IsStarted() const override { return started_; }
    bool IsCompleted() const { return completed_; }
    engine::Event<>& OnEndAnimationsCompleted() override { return onEndAnimationsCompleted_; }

private:
    bool started_ = false;
    bool completed_ = false;
    engine::Event<> onEndAnimationsCompleted_;
};

}  // namespace game
