/*
 * Ties each object to a handle slot, taken at construction and given back once, at destruction or
 * earlier through MarkDestroyed.
 */
#include "engine/scene/Object.h"

#include "engine/scene/HandleSlots.h"

namespace engine {

namespace {
int nextInstanceId = 0;
}

Object::Object()
    : slot_(detail::HandleSlots::Instance().Acquire()),
      generation_(detail::HandleSlots::Instance().Generation(slot_)),
      instanceId_(++nextInstanceId) {}

Object::~Object() {
    // A second release would chain the slot twice and let two objects share it.
    if (!destroyed_) {
        detail::HandleSlots::Instance().Release(slot_);
    }
}

void Object::MarkDestroyed() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    detail::HandleSlots::Instance().Release(slot_);
    lifetime_.End();
}

}  // namespace engine
