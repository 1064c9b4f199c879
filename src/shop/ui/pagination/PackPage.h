#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/ui/pagination/IHidableElement.h"
#include "ui/core/Widget.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

// A pooled page of a pack pagination that fades by its canvas group (PageFade).
class PackPage : public Widget, public IHidableElement, public IPoolable {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // set in the template

    static void Describe(engine::Schema<PackPage>& s);

    engine::Transform* PageTransform() const override;
    engine::GameObject* PageObject() const override;
    void Show(bool instant) override;
    void Hide(bool instant) override;
};

}  // namespace game
