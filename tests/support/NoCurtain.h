#pragma once

#include "foundation/curtains/ILoadingCurtain.h"

namespace test_support {

// A curtain that is never seen: every show and hide is done at once.
class NoCurtain : public game::ILoadingCurtain {
public:
    float GetCutoutTransitionDuration() const override { return 0.0F; }
    void ShowCutout(Callback onComplete) override { onComplete(); }
    void Show(float, Callback onComplete, bool) override { onComplete(); }
    void Hide(float, Callback onComplete) override { onComplete(); }
    bool IsVisible() const override { return false; }
};

}  // namespace test_support
