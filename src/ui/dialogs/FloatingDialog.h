#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "ui/core/Dialog.h"

namespace engine {
class RectTransform;
}

namespace game {

// A dialog that stays over a scene object: every frame while it is active, its anchored
// position is the canvas position of the target's world position plus the offset. Without a
// target or a canvas it stays where it is; it is not kept on the screen.
class FloatingDialog : public Dialog {
public:
    engine::Component* Target() const { return target_.Get(); }
    virtual void SetFollowTarget(engine::Component& target,
                                 const engine::Vector3& offset = engine::Vector3::zero);

protected:
    void OnInit() override;
    void LateUpdate() override;

private:
    void FindCanvasRectTransform();

    engine::Ref<engine::RectTransform> canvasRectTransform_;
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::Component> target_;
    engine::Vector3 offset_ = engine::Vector3::zero;
};

}  // namespace game
