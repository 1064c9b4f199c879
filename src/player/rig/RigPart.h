#pragma once

#include <vector>

#include "config/records/ItemType.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
template <typename T>
class Schema;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class Rig;
class RigEffect;
struct RigPartData;

// A clothing piece of one slot, put on an avatar whose skeleton its mesh is then bound to.
class RigPart final : public engine::Component {
public:
    ItemType itemType = ItemType::None;                            // set on the template
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;  // own one when not set

    ItemType GetItemType() const { return itemType; }
    // The part's skinned mesh; throws naming the part when it has none.
    engine::SkinnedMeshRenderer& Renderer();
    bool HasRenderer();
    // Binds the mesh to the slot's skeleton and moves the effects onto the rig's bones.
    void Apply(Rig& rig, const RigPartData& data);
    void EnableSilhouette(bool enable);
    engine::Color SilhouetteColor() const { return silhouetteColor_; }

    static void Describe(engine::Schema<RigPart>& s);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateRendererData(const RigPartData& data);

    std::vector<engine::Ref<RigEffect>> avatarEffects_;
    engine::Color silhouetteColor_;
    int silhouetteShaderPropertyId_ = 0;
};

}  // namespace game
