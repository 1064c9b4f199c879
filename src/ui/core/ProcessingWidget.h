#pragma once

#include "engine/scene/Ref.h"
#include "ui/core/Widget.h"

namespace engine {
class RectTransform;
}

namespace game {

// An endlessly spinning loading indicator: 10 degrees about z every 0.1 s of real time, so it
// also turns while the game is paused.
class ProcessingWidget : public Widget {
public:
    engine::Ref<engine::RectTransform> loadingRect;  // set in the template

    void OnInit() override;
};

}  // namespace game
