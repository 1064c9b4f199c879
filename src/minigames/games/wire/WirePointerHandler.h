#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class WireConnector;
class WireWidget;

// A wire widget's pointer: a press starts a drag on its end, the release (delivered to the
// pressed widget) names the end the pointer is over, if any.
class WirePointerHandler : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler {
public:
    static void Describe(engine::Schema<WirePointerHandler>&) {}

    void Setup(WireConnector* wireConnector) { wireConnector_ = wireConnector; }
    // The wire widget the pointer is over now, shared by every handler.
    static WireWidget* PendingConnection() { return pendingConnection_.Get(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    static engine::Ref<WireWidget> pendingConnection_;
    WireConnector* wireConnector_ = nullptr;
};

}  // namespace game
