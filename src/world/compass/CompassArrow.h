#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace game {

// One ground arrow of a compass trail: it grows in where it is shown and shrinks away when
// hidden.
class CompassArrow final : public engine::Component, public IPoolable {
public:
    static constexpr float kGrowSeconds = 0.35F;
    static constexpr float kShrinkSeconds = 0.2F;

    engine::Ref<engine::Transform> compassArrow;  // the child that is scaled

    ~CompassArrow() override;
    static void Describe(engine::Schema<CompassArrow>& s);

    void Display(const engine::Vector3& position, const engine::Vector3& direction);
    // Completes when the shrink ends; cancelled when disabled or hidden again meanwhile.
    engine::Task<void> Hide();

protected:
    void OnDisable() override;

private:
    void CancelDisplay();

    engine::CancellationTokenSource displayCts_;
    bool displayCtsSet_ = false;
    engine::Tween scaleTween_;
};

}  // namespace game
