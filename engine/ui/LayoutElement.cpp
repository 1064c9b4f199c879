/*
 * Each setter stores its value, then queues a layout rebuild even if nothing changed; an object
 * without a RectTransform keeps the value and queues nothing.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetSizes(const Sizes& sizes) {
    sizes_ = sizes;
    MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout_ = ignore;
    MarkDirty();
}

void LayoutElement::MarkDirty() const {
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace engine
