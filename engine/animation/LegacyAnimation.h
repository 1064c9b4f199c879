#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Component.h"

namespace engine {

// The older one-clip player: clips are played by name, one at a time, in scaled time. Its
// events go to the object's receivers like the animation player's.
class LegacyAnimation : public Component {
public:
    LegacyAnimation();
    ~LegacyAnimation() override;

    std::vector<AssetRef<AnimationClip>> clips;

    // Switches at once; an unknown name or a clip that cannot be played is refused (logged,
    // false). Playing the clip that plays restarts it.
    bool Play(std::string_view clipName);
    bool CrossFade(std::string_view clipName, float fadeDuration);
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view clipName) const;
    // The state of the named clip once it has been played, else null.
    AnimationState* State(std::string_view clipName) const;

    static void Describe(Schema<LegacyAnimation>& s);

protected:
    void Update() override;

private:
    class Graph;
    const AssetRef<AnimationClip>* FindClip(std::string_view clipName) const;
    bool Start(std::string_view clipName, float fadeDuration);

    std::unique_ptr<Graph> graph_;
};

}  // namespace engine
