#pragma once

#include "engine/schema/Schema.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// A scroll rect inside another scrolling area: a drag along the axis it cannot scroll belongs
// to the enclosing areas and is handed to every ancestor's handlers; a diagonal one stays.
class NestableScrollRect : public engine::ScrollRect {
public:
    ~NestableScrollRect() override;
    // The scroll rect's settings are not in scene files.
    static void Describe(engine::Schema<NestableScrollRect>&) {}

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    bool RoutesToParent() const { return routeToParent_; }

private:
    // To the ancestors, or to the handlers on this object, where this rect runs the scroll
    // rect's own handling.
    template <typename H>
    void Route(engine::PointerEventData& eventData, engine::ExecuteEvents::Method<H> method,
               bool toParent);

    bool routeToParent_ = false;
    bool ownHandling_ = false;
};

}  // namespace game
