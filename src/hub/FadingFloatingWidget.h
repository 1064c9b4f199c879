#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

namespace game {

// A floating widget that fades in over its target while the target is on screen and the widget
// may show, and fades out otherwise, keeping its last place; each change fades once.
class FadingFloatingWidget : public BaseFloatingExpandingWidget {
public:
    static constexpr float FADE_SECONDS = 0.15f;

    void ProcessTargetTracking(engine::Transform& target) override;
    bool Visible() const { return visible_; }

protected:
    // A further condition of the derived widget, asked every frame.
    virtual bool MayShowNow() const { return true; }
    // It starts faded out.
    void Awake() override;
    void OnDestroy() override;

private:
    void Fade(bool in);

    bool visible_ = false;
    engine::Tween fadeTween_;
};

}  // namespace game
