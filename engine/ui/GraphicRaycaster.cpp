#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// The raycaster that answers for a graphic: the one of its nearest canvas that has one.
const GraphicRaycaster* OwnerOf(const Graphic& graphic) {
    for (const Transform* t = graphic.transform(); t != nullptr; t = t->Parent()) {
        const GameObject& object = *t->gameObject();
        if (object.GetComponent<Canvas>() == nullptr) {
            continue;
        }
        if (auto* raycaster = object.GetComponent<GraphicRaycaster>()) {
            return raycaster;
        }
    }
    return nullptr;
}

}  // namespace

Canvas* GraphicRaycaster::GetCanvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas == nullptr ? nullptr : canvas->EventCamera();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) {
        return;
    }
    canvas->RootCanvas()->Refresh();
    const Camera* camera = EventCamera();
    const std::vector<Graphic*> graphics = gameObject()->GetComponentsInChildren<Graphic>();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const Graphic& graphic = *graphics[i];
        if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled() || OwnerOf(graphic) != this ||
            !graphic.Raycast(eventData.position, camera)) {
            continue;
        }
        const Canvas* own = graphic.GetCanvas();
        RaycastResult hit;
        hit.gameObject = graphic.gameObject();
        hit.graphic = const_cast<Graphic*>(&graphic);
        hit.module = this;
        hit.sortLayerRank = own->SortLayerRank();
        hit.sortingOrder = own->EffectiveSortingOrder();
        hit.depth = static_cast<int>(i);
        hit.screenPosition = eventData.position;
        hit.worldPosition = graphic.transform()->Position();
        results.push_back(hit);
    }
}

}  // namespace engine
