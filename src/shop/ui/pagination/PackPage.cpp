/*
 * Reports its own transform and object as the page's and leaves showing and hiding to FadePage, so
 * a page without a canvas group stays as it is.
 */
#include "shop/ui/pagination/PackPage.h"

#include "engine/ui/CanvasGroup.h"
#include "shop/ui/pagination/PageFade.h"

namespace game {

void PackPage::Describe(engine::Schema<PackPage>& s) {
    s.Field("canvasGroup", &PackPage::canvasGroup);
}

engine::Transform* PackPage::PageTransform() const {
    return transform();
}

engine::GameObject* PackPage::PageObject() const {
    return gameObject();
}

void PackPage::Show(bool instant) {
    FadePage(canvasGroup.Get(), true, instant);
}

void PackPage::Hide(bool instant) {
    FadePage(canvasGroup.Get(), false, instant);
}

}  // namespace game
