#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// Base of the small panels that pop up beside a tapped element: fitted above or below it on
// the screen, shown a frame later, and hidden by the next release of the pointer or when the
// element moves.
class InfoWidget : public Widget {
public:
    static constexpr float HEIGHT_SCREEN_OFFSET = 400.0F;
    static constexpr float Z_OFFSET = 1000.0F;
    static constexpr float HIDE_THRESHOLD = 0.2F;

    float pivotSize = 0.28F;
    float width = 50.0F;
    engine::Ref<engine::GameObject> lowerArrow;  // optional
    engine::Ref<engine::GameObject> upperArrow;  // optional

    static void Describe(engine::Schema<InfoWidget>& s);

    void AnimateShow(engine::Transform& followTransform);
    void Hide();
    virtual float GetPivotSize() const { return pivotSize; }
    float GetTopPivot() const { return GetPivotSize() + 1.0F; }
    float GetBottomPivot() const { return -GetPivotSize(); }

    bool IsActive() const { return isActive_; }
    float XOffset() const { return xOffset_; }
    // Above the followed point, as the last fitting placed it.
    bool ShownAbove() const { return above_; }
    void OnInit() override;
    void Process() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

    // Writes one summand of a breakdown as "+{0}"; an unset text is left alone.
    static void WriteSummand(const engine::Ref<engine::Text>& text, int value);
    static void WriteSummand(const engine::Ref<engine::Text>& text, float value);

private:
    enum class Stage { Idle, Placing, Arming };

    void Place();
    void CheckFitting();

    float originalScale_ = 1.0F;
    engine::Tween tooltipTween_;
    float xOffset_ = 0.0F;
    bool above_ = true;
    engine::Ref<engine::Transform> currentFollowTransform_;
    engine::Vector3 cachedPosition_;
    bool isActive_ = false;
    Stage stage_ = Stage::Idle;
    std::int64_t stageFrame_ = 0;
};

}  // namespace game
