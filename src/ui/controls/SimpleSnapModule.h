#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/EventHandlers.h"
#include "ui/controls/ScrollRectExtension.h"

namespace game {

// Beside a recycling list: once a flick has slowed to the threshold, eases the list onto the
// nearest row, a fixed fraction of the remaining distance per frame, until it rests there.
class SimpleSnapModule : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler {
public:
    ScrollAlignment snapAlignment = ScrollAlignment::TopOrLeft;
    float velocityThreshold = 0.0F;  // content units per second
    float timeLerp = 0.0F;           // of the remaining distance per frame

    ~SimpleSnapModule() override;
    static void Describe(engine::Schema<SimpleSnapModule>& s);

    ScrollAlignment SnapAlignment() const { return snapAlignment; }
    float VelocityThreshold() const { return velocityThreshold; }
    float TimeLerp() const { return timeLerp; }
    // The row it rests on; -1 before and during a drag.
    int SelectedIndex() const { return selectedIndex_; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    ScrollRectExtension* Extension();

    engine::Ref<ScrollRectExtension> extension_;
    int selectedIndex_ = -1;
    engine::Vector2 previousPosition_;
    bool drag_ = false;
};

}  // namespace game
