#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "combat/actors/ActorComponent.h"
#include "combat/ai/AnimationData.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace game {

class IActorAnimation;

// Plays clips through the actor's animation part and keeps its own clock for the clip it
// started, firing the clip's stored events itself, each once per play, in scaled game time.
// A record is built once per clip asset; the cache of 32 never evicts, and a clip beyond it
// gets a fresh record on each play.
class AnimationEventHandler final : public ActorComponent,
                                    public IAnimationEventHandler,
                                    public IProcessable {
public:
    static constexpr std::size_t kDataCacheSize = 32;

    static void Describe(engine::Schema<AnimationEventHandler>&) {}

    IAnimationEventHandler& PlayAnimation(const engine::ClipTransition& clip) override;
    IAnimationEventHandler& OnEvent(const std::string& name, Callback callback) override;
    IAnimationEventHandler& OnComplete(Callback callback) override;
    void Stop() override;
    // Starts the tracked clip's clock and events over.
    void Replay();

    void Process(float& deltaTime) override;

    bool IsTracking() const { return animationData_ != nullptr; }

protected:
    void OnInit(ActorView& actorView) override;

private:
    AnimationData* GetOrCreateData(const engine::ClipTransition& clip);
    void Revaluate();
    void Fire(const std::string& name);

    float timelapsed_ = 0.0F;
    std::shared_ptr<Callback> onComplete_;
    AnimationData* animationData_ = nullptr;
    IActorAnimation* animations_ = nullptr;
    std::array<std::unique_ptr<AnimationData>, kDataCacheSize> cachedData_;
    std::unique_ptr<AnimationData> uncached_;
    std::map<std::string, Callback, std::less<>> events_;
};

}  // namespace game
