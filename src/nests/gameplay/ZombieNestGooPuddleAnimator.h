#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Projector;
class Texture;
}  // namespace engine

namespace game {

// One goo mesh of a puddle: its texture from the goo atlas and when it dissolves.
struct ZombieNestGooPuddleAnimatorData {
    engine::Ref<engine::MeshRenderer> renderer;  // may be absent
    int textureIndex = 0;
    float dissolveDuration = 1.0F;
    float dissolveDelay = 0.0F;

    static void Describe(engine::Schema<ZombieNestGooPuddleAnimatorData>& s);
};

// The look of a goo puddle: a projected decal and goo meshes whose "_Dissolve" goes from 1
// (shown) to 0 (gone). The dissolve runs every part together and destroys the puddle's
// visual a while after it ends.
class ZombieNestGooPuddleAnimator final : public engine::Component {
public:
    engine::Ref<engine::Projector> projector;  // may be absent
    engine::AssetRef<engine::Texture> projectorTexture;
    float projectorDissolveDuration = 1.0F;
    float destroyDelayAfterDissolve = 2.0F;
    std::vector<engine::Ref<engine::ParticleSystem>> vfxToStopOnDissolve;
    std::vector<ZombieNestGooPuddleAnimatorData> gooData;

    static void Describe(engine::Schema<ZombieNestGooPuddleAnimator>& s);

    void PlayDissolve();
    // Shows the goo whole or hides it at once, with its effects.
    void SetActive(bool state);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetUpProjector();
    static void SetDissolve(engine::MeshRenderer& renderer, float value);

    engine::Sequence dissolve_;
};

}  // namespace game
