/*
 * Places an info panel beside a followed object, grows it in and closes it again. AnimateShow only
 * records the request; Process, run over later frames, places the panel, then arms it, and from
 * then on watches for movement of the object or a pointer release. Hide resets this sequence from
 * any stage. The stage, its frame number and isActive_ carry the state between calls.
 */
#include "ui/widgets/InfoWidget.h"

#include <sstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/core/Button.h"

namespace game {

namespace {

constexpr float kShowTime = 0.25F;

template <typename Number>
void WriteSummandText(const engine::Ref<engine::Text>& text, Number value) {
    if (engine::Text* target = text.Get()) {
        std::ostringstream summand;
        summand << '+' << value;
        target->SetText(summand.str());
    }
}

// Moves the arrow along x only; its own height and depth stay as laid out.
void SetArrow(const engine::Ref<engine::GameObject>& arrow, bool active, float x) {
    engine::GameObject* live = arrow.Get();
    if (live == nullptr) {
        return;
    }
    live->SetActive(active);
    engine::Vector3 position = live->transform()->LocalPosition();
    position.x = x;
    live->transform()->SetLocalPosition(position);
}

}  // namespace

void InfoWidget::Describe(engine::Schema<InfoWidget>& s) {
    s.Field("pivotSize", &InfoWidget::pivotSize);
    s.Field("width", &InfoWidget::width);
    s.Field("lowerArrow", &InfoWidget::lowerArrow);
    s.Field("upperArrow", &InfoWidget::upperArrow);
}

// The panel only shows: touches go through it (its next release closes it anyway), except
// those on its own buttons, such as a tooltip's purchase button.
void InfoWidget::OnInit() {
    // Must be read before the scale is set to zero, since Place grows the panel back to this
    // value. Only x is kept, so the panel is taken to be scaled evenly.
    originalScale_ = transform()->LocalScale().x;
    transform()->SetLocalScale(engine::Vector3::zero);
    // The argument true includes inactive children. The test looks at the graphic's own object, so
    // a label below a button loses its raycast target while the button's own graphic keeps it.
    for (engine::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
        if (graphic->gameObject()->GetComponent<Button>() == nullptr) {
            graphic->raycastTarget = false;
        }
    }
}

void InfoWidget::AnimateShow(engine::Transform& followTransform) {
    currentFollowTransform_ = &followTransform;
    isActive_ = false;
    stage_ = Stage::Placing;
    // With a request in frame 100, Process places the panel in 101 at the earliest and arms it in
    // 102. A release in frame 102 already closes it, because the checks below follow arming in the
    // same call.
    stageFrame_ = engine::Time::FrameCount();
}

void InfoWidget::Hide() {
    if (transform()->LocalScale() != engine::Vector3::zero) {
        tooltipTween_.Kill();
        transform()->SetLocalScale(engine::Vector3::zero);
    }
    // Outside the scale test, so a request that is still waiting at zero scale is cancelled too.
    isActive_ = false;
    stage_ = Stage::Idle;
}

void InfoWidget::Process() {
    Widget::Process();
    const std::int64_t frame = engine::Time::FrameCount();
    if (stage_ == Stage::Placing && frame > stageFrame_) {
        Place();
        stage_ = Stage::Arming;
        stageFrame_ = frame;
    } else if (stage_ == Stage::Arming && frame > stageFrame_) {
        stage_ = Stage::Idle;
        isActive_ = true;
    }
    if (!isActive_) {
        return;
    }
    // If the followed object is gone, the distance test is skipped and a release still closes the
    // panel.
    if (const engine::Transform* followed = currentFollowTransform_.Get();
        followed != nullptr &&
        engine::Vector3::Distance(followed->Position(), cachedPosition_) >= HIDE_THRESHOLD) {
        Hide();
        return;
    }
    // Any release anywhere closes the panel; the opening tap's release came before arming.
    if (engine::Input::PointerUp()) {
        Hide();
    }
}

void InfoWidget::Place() {
    engine::Transform* followed = currentFollowTransform_.Get();
    if (followed == nullptr) {
        return;
    }
    cachedPosition_ = followed->Position();
    // An earlier tween must end before the scale is reset, or it would go on writing its own scale
    // over the new one.
    tooltipTween_.Kill();
    engine::Transform& panel = *transform();
    panel.SetLocalScale(engine::Vector3::zero);
    panel.SetPosition(cachedPosition_);
    engine::Vector3 local = panel.LocalPosition();
    local.z = -Z_OFFSET;
    panel.SetLocalPosition(local);
    // Runs after the panel has been moved, because it reads the anchored position that the move
    // produced.
    CheckFitting();
    tooltipTween_ = engine::DoScale(panel, originalScale_, kShowTime)
                        .SetEase(engine::Ease::OutBack)
                        .SetUpdate(true)
                        .SetLink(Watch());
}

void InfoWidget::CheckFitting() {
    engine::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const IUIManager* ui = GetUIManager();
    const engine::Canvas* canvas = ui != nullptr ? ui->Canvas() : nullptr;
    // Falls back to 1 without a canvas or with a scale of zero, which keeps the divisions below
    // valid.
    const float scale =
        canvas != nullptr && canvas->ScaleFactor() > 0.0F ? canvas->ScaleFactor() : 1.0F;
    const engine::Vector2 pixels =
        canvas != nullptr ? canvas->PixelSize() : engine::Vector2(0.0F, 0.0F);
    // Half the screen in canvas units: 1920 pixels at scale 2 give 480.
    const float halfHeight = pixels.y / 2.0F / scale;
    const float halfWidth = pixels.x / 2.0F / scale;
    const float p = GetPivotSize();
    const engine::Vector2 size = rect->Size();
    engine::Vector2 position = rect->AnchoredPosition();

    // At y 100, with height 200 and a pivot size of 0.5, the top is 100 + 200 + 100 = 400. Against
    // a half height of 480 the panel goes above the object as long as HEIGHT_SCREEN_OFFSET is at
    // most 80; otherwise it goes below.
    const float top = position.y + size.y + p * size.y;
    above_ = top <= halfHeight - HEIGHT_SCREEN_OFFSET;
    rect->SetPivot(above_ ? engine::Vector2(0.5F, GetBottomPivot())
                          : engine::Vector2(0.5F, GetTopPivot()));
    xOffset_ = 0.0F;
    // With half width 270, width 50, panel size 100, pivot size 0.5 and x 100, the right edge is
    // 250, beyond 220, so the panel moves 50 to the left. A panel too wide for both sides gets
    // -width and +width, which cancel to 0.
    if (position.x + size.x + p * size.x > halfWidth - width) {
        xOffset_ = -width;
    }
    if (position.x - size.x - p * size.x < width - halfWidth) {
        xOffset_ += width;
    }
    position.x += xOffset_;
    rect->SetAnchoredPosition(position);
    // The arrows move against the panel's shift, so they still point at the object: a shift of -50
    // puts them at x 50. Exactly one of the two is on.
    SetArrow(lowerArrow, above_, -xOffset_);
    SetArrow(upperArrow, !above_, -xOffset_);
}

void InfoWidget::OnDisable() {
    // Also drops a waiting request, so enabling the panel again does not resume it.
    Hide();
}

void InfoWidget::OnDestroy() {
    tooltipTween_.Kill();
}

void InfoWidget::WriteSummand(const engine::Ref<engine::Text>& text, int value) {
    WriteSummandText(text, value);
}

void InfoWidget::WriteSummand(const engine::Ref<engine::Text>& text, float value) {
    WriteSummandText(text, value);
}

}  // namespace game
