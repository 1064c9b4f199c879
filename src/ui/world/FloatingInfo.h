#pragma once

#include <functional>
#include <string>

#include "assets/pools/IPoolable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

// A short hint over a destructible object (a too-low level, say): 1.2 s at full opacity, a
// 0.15 s fade, then it deactivates, back to its pool. Faces the camera every frame.
class FloatingInfo : public engine::Component, public IPoolable {
public:
    static constexpr float kHoldSeconds = 1.2F;
    static constexpr float kFadeSeconds = 0.15F;

    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static void Describe(engine::Schema<FloatingInfo>& s);

    // onComplete runs once the hint has faded and deactivated.
    void Setup(std::string text, const engine::Vector3& at, std::function<void()> onComplete);

    const std::string& Text() const { return text_; }
    float Alpha() const { return alpha_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);
    void Finish();

    std::string text_;
    float alpha_ = 1.0F;
    std::function<void()> onComplete_;
};

}  // namespace game
