#pragma once

#include "engine/schema/Schema.h"
#include "ui/controls/SnapScrollView.h"

namespace game {

// The boss dialog's difficulty carousel: the centred button glows and grows by the scale
// factor, the others settle back to their own size.
class BossDifficultySnapScrollView final : public SnapScrollView {
public:
    float widgetScaleFactor = 1.2F;
    float widgetScaleDuration = 0.2F;  // seconds

    static void Describe(engine::Schema<BossDifficultySnapScrollView>& s);

protected:
    void AfterFrame() override;
};

}  // namespace game
