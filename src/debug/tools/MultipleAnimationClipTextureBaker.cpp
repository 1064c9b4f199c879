/*
 * Turns a character's clips into a texture layout with a column per vertex and a row per sampled
 * frame, and dispatches the compute shader for it. Bake checks the mesh and all clips first, then
 * sizes the textures, then walks the clips in order to fill rows and records. FramesOf supplies
 * the frame count both for the height and for the walk, which keeps the two in step.
 */
#include "debug/tools/MultipleAnimationClipTextureBaker.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cmath>

#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"

namespace game {

// With 100 vertices, record 250 is vertex 50 of frame 2. The frame counts through all clips, so it
// is also the texture row. vertexCount must not be zero, which holds for a result of Bake.
std::pair<int, int> CrowdBake::RecordOwner(std::size_t record) const {
    const auto n = static_cast<std::size_t>(vertexCount);
    return {static_cast<int>(record % n), static_cast<int>(record / n)};
}

void MultipleAnimationClipTextureBaker::Describe(
    engine::Schema<MultipleAnimationClipTextureBaker>& s) {
    s.Field("nameToSave", &MultipleAnimationClipTextureBaker::nameToSave);
    s.Field("playShader", &MultipleAnimationClipTextureBaker::playShader);
    s.Field("clips", &MultipleAnimationClipTextureBaker::clips);
}

// Doubles from 1, so 20 gives 32 and 32 stays 32. Negative values give 0, like zero.
int MultipleAnimationClipTextureBaker::NextPowerOfTwo(int value) {
    if (value <= 0) {
        return 0;
    }
    int power = 1;
    while (power < value) {
        power *= 2;
    }
    return power;
}

// A 1.28 second clip holds 25 whole steps of 0.05 and is rounded up to 32 frames. A clip shorter
// than one step gives 0 frames and so takes no rows.
int MultipleAnimationClipTextureBaker::FramesOf(float length) {
    if (!std::isfinite(length) || length <= 0.0F) {
        return 0;
    }
    return NextPowerOfTwo(static_cast<int>(std::floor(length / kSecondsPerFrame)));
}

int MultipleAnimationClipTextureBaker::CalculateFrames(
    const std::vector<engine::AssetRef<engine::AnimationClip>>& clips) {
    int frames = 0;
    for (const auto& clip : clips) {
        frames += clip.Get() != nullptr ? FramesOf(clip.Get()->length) : 0;
    }
    // The sum itself is not rounded: clips of 32 and 16 frames give a height of 48.
    return frames;
}

// The list is emptied first, so an object without a clip player ends with no clips.
void MultipleAnimationClipTextureBaker::Reset() {
    clips.clear();
    if (const auto* player = GetComponent<engine::LegacyAnimation>()) {
        clips = player->clips;
    }
}

std::optional<CrowdBake> MultipleAnimationClipTextureBaker::Bake() {
    auto* skin = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (skin == nullptr || skin->SharedMesh() == nullptr) {
        engine::log::Error("[MultipleAnimationClipTextureBaker] " + Name() +
                           " has no skinned mesh under it to bake");
        return std::nullopt;
    }
    const int n = skin->SharedMesh()->vertexCount;
    if (n <= 0) {
        engine::log::Error("[MultipleAnimationClipTextureBaker] the mesh " +
                           skin->SharedMesh()->name + " of " + Name() + " has no vertices");
        return std::nullopt;
    }
    // One unloaded clip stops the bake before any texture is created; CalculateFrames would merely
    // count it as 0 rows.
    for (const auto& clip : clips) {
        if (clip.Get() == nullptr) {
            engine::log::Error("[MultipleAnimationClipTextureBaker] the clip \"" + clip.Key() +
                               "\" of " + Name() + " did not load");
            return std::nullopt;
        }
    }
    CrowdBake bake;
    bake.vertexCount = n;
    bake.width = NextPowerOfTwo(n);
    bake.height = CalculateFrames(clips);
    for (const char* kind : {"posTex", "normTex", "tanTex"}) {
        bake.textures.emplace_back(Name() + "." + nameToSave + "." + kind, bake.width, bake.height);
        bake.textures.back().Create();
    }
    engine::Mesh baked;
    int row = 0;
    for (const auto& clip : clips) {
        const float length = clip.Get()->length;
        BakedClipRows rows{clip.Get()->name, length, row, FramesOf(length), {}};
        for (int j = 0; j < rows.frames; ++j) {
            // Spreads the samples evenly from 0: 1.28 seconds over 32 frames steps by 0.04, and
            // the last sample is at 1.24, not at the clip's end.
            rows.sampleTimes.push_back(length / static_cast<float>(rows.frames) *
                                       static_cast<float>(j));
            skin->BakeMesh(baked);
            // Adds n records a frame, not width: 100 vertices give 128 columns but 100 records.
            // RecordOwner relies on this spacing.
            bake.records.insert(bake.records.end(), static_cast<std::size_t>(n), VertInfo{});
        }
        row += rows.frames;
        bake.clips.push_back(std::move(rows));
    }
    // Integer division drops the remainder, so one group is added: 100 vertices give 13 groups of
    // 8, covering 104 columns.
    infoTexGen.Run(kKernel, n / kGroupSizeX + 1, bake.height / kGroupSizeY + 1, 1);
    return bake;
}

}  // namespace game

#endif
