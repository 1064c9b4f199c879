/*
 * Splits a drag between this scroll rect and its ancestors. A handler is entered first as a
 * dispatcher, which picks a side and calls Route; for this rect's own side, Route sends the event
 * to the object's handlers with ownHandling_ set, and the second entry goes on to the base
 * ScrollRect. The side is chosen when the drag begins and kept until it ends.
 */
#include "ui/controls/NestableScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace game {

NestableScrollRect::~NestableScrollRect() = default;

template <typename H>
void NestableScrollRect::Route(engine::PointerEventData& eventData,
                               engine::ExecuteEvents::Method<H> method, bool toParent) {
    if (toParent) {
        engine::ExecuteEvents::ExecuteOnAncestors<H>(gameObject(), eventData, method);
        return;
    }
    // Without the flag the nested call would land in the dispatching branch again and recurse
    // without end.
    ownHandling_ = true;
    engine::ExecuteEvents::Execute<H>(gameObject(), eventData, method);
    ownHandling_ = false;
}

void NestableScrollRect::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    if (ownHandling_) {
        ScrollRect::OnInitializePotentialDrag(eventData);
        return;
    }
    // No direction is known before the drag begins, so both sides get to prepare.
    Route(eventData, &engine::IInitializePotentialDragHandler::OnInitializePotentialDrag, true);
    Route(eventData, &engine::IInitializePotentialDragHandler::OnInitializePotentialDrag, false);
}

void NestableScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (ownHandling_) {
        ScrollRect::OnBeginDrag(eventData);
        return;
    }
    const float dx = std::abs(eventData.delta.x);
    const float dy = std::abs(eventData.delta.y);
    // With horizontal scrolling off, a delta of (8, 3) goes to the ancestors and (3, 8) stays
    // here.
    routeToParent_ = (!horizontal && dx > dy) || (!vertical && dx < dy);
    Route(eventData, &engine::IBeginDragHandler::OnBeginDrag, routeToParent_);
}

void NestableScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (ownHandling_) {
        ScrollRect::OnDrag(eventData);
        return;
    }
    Route(eventData, &engine::IDragHandler::OnDrag, routeToParent_);
}

void NestableScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    if (ownHandling_) {
        ScrollRect::OnEndDrag(eventData);
        return;
    }
    Route(eventData, &engine::IEndDragHandler::OnEndDrag, routeToParent_);
    routeToParent_ = false;
}

}  // namespace game
