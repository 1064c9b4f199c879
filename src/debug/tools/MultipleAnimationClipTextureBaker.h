#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Vector3.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/schema/References.h"
#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game {

// One baked vertex: the stride of the buffer the texture generator reads.
struct VertInfo {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector3 tangent;
};
static_assert(sizeof(VertInfo) == 36);

// Where one clip's frames sit in the baked textures.
struct BakedClipRows {
    std::string clip;
    float length = 0.0F;
    int firstRow = 0;
    int frames = 0;
    std::vector<float> sampleTimes;
};

// The textures of a bake: one column per vertex, one row per sampled frame, the clips' rows
// one after another in clip order.
struct CrowdBake {
    int vertexCount = 0;
    int width = 0;
    int height = 0;
    std::vector<engine::RenderTexture> textures;  // position, normal, tangent
    std::vector<BakedClipRows> clips;
    std::vector<VertInfo> records;  // record k: vertex k mod n, frame k / n

    // The vertex and frame of buffer record k.
    std::pair<int, int> RecordOwner(std::size_t record) const;
};

// Bakes a skinned character's clips into the position, normal and tangent textures the crowd
// zombies are drawn from. Headless there is no posed geometry or GPU: the textures are laid
// out, named and created, each frame is sampled and baked once, and the generator's dispatch
// is recorded; their pixels stay empty.
class MultipleAnimationClipTextureBaker final : public engine::Component {
public:
    static constexpr float kSecondsPerFrame = 0.05F;
    static constexpr const char* kKernel = "CSMain";
    static constexpr int kGroupSizeX = 8;
    static constexpr int kGroupSizeY = 8;

    std::string nameToSave;
    std::string playShader;
    std::vector<engine::AssetRef<engine::AnimationClip>> clips;
    engine::ComputeShader infoTexGen{"VertexInfoTextureGenerator"};

    static void Describe(engine::Schema<MultipleAnimationClipTextureBaker>& s);

    // The smallest power of two at or above the value; 0 for 0.
    static int NextPowerOfTwo(int value);
    // Frames of a clip: NextPowerOfTwo(length / 0.05), so at least 20 a second.
    static int FramesOf(float length);
    static int CalculateFrames(const std::vector<engine::AssetRef<engine::AnimationClip>>& clips);

    // The clips of the object's clip player, in its order.
    void Reset();
    // None (logged, naming the object) without a skinned mesh under the object, a mesh without
    // vertices, or a clip that did not load.
    std::optional<CrowdBake> Bake();
};

}  // namespace game

#endif
