#pragma once

#include <string>
#include <vector>

#include "engine/core/RecentRecords.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace engine {

// One kind of jolt: how far (units), how fast (oscillations per second) and how long
// (seconds) the shaken transform swings.
struct CameraShakePreset {
    float amplitude = 0.1f;
    float frequency = 10.0f;
    float duration = 0.2f;

    static void Describe(Schema<CameraShakePreset>& s);
};

// Shakes its own transform: each play swings the local position about where it would be,
// fading out over the preset's duration; plays overlap and add up. Late each frame it takes
// back what it added the frame before and adds the new sum, so other writers of the same
// transform keep their own motion. The latest plays are recorded for what reads
// them back.
class CameraShaker : public Component {
public:
    struct PlayRecord {
        std::string preset;  // the name the caller gave
        CameraShakePreset values;
        double startedAt = 0.0;  // scaled game time
    };

    static constexpr std::size_t kPlaysKept = 1024;

    // A duration of 0 or less, or a non-finite value, plays nothing and returns false.
    bool Shake(const CameraShakePreset& preset, std::string name);

    const std::vector<PlayRecord>& Plays() const { return plays_.Kept(); }
    int RunningCount() const { return static_cast<int>(running_.size()); }
    // What the shakes add to the local position this frame.
    const Vector3& AppliedOffset() const { return applied_; }

    static void Describe(Schema<CameraShaker>&) {}

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Running {
        CameraShakePreset preset;
        float elapsed = 0.0f;
        Vector3 direction;
    };

    void Apply(const Vector3& offset);

    RecentRecords<PlayRecord> plays_{kPlaysKept};
    std::vector<Running> running_;
    Vector3 applied_ = Vector3::zero;
};

}  // namespace engine
