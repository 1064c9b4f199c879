/*
 * Finds which graphics under one canvas lie at the pointer's position and keeps a registry of the
 * enabled raycasters. Enabling adds a raycaster to that process-wide list, disabling or destroying
 * removes it, and EnabledIn filters and sorts the list for one world. Raycast then tests the
 * graphics below its object, leaving out those that another raycaster answers for.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Kept as they are enabled, so a pointer's hit test walks no scene tree.
std::vector<GraphicRaycaster*>& EnabledRaycasters() {
    // Shared by all worlds and holding plain pointers it does not own, so a raycaster must leave
    // the list before it dies.
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}

// The scene's place among the loaded ones (it is one), then sibling indices from the scene root
// down.
std::vector<int> HierarchyKey(const GraphicRaycaster& raycaster,
                              const std::vector<Scene*>& scenes) {
    // Built from the leaf up and then reversed: the second child (index 1) of root 2 in scene 0
    // gives {0, 2, 1}. A parent's key is a prefix of its child's, so the parent sorts first.
    std::vector<int> key;
    for (const Transform* t = raycaster.transform(); t != nullptr; t = t->Parent()) {
        key.push_back(t->SiblingIndex());
    }
    const auto scene = std::find(scenes.begin(), scenes.end(), raycaster.gameObject()->GetScene());
    key.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

// The raycaster that answers for a graphic: the one of its nearest canvas that has one.
const GraphicRaycaster* OwnerOf(const Graphic& graphic) {
    for (const Transform* t = graphic.transform(); t != nullptr; t = t->Parent()) {
        const GameObject& object = *t->gameObject();
        if (object.GetComponent<Canvas>() == nullptr) {
            continue;
        }
        // A canvas without a raycaster is passed over and the walk goes on upwards. Whether the
        // raycaster is enabled is not tested, so a disabled one still claims its graphics.
        if (auto* raycaster = object.GetComponent<GraphicRaycaster>()) {
            return raycaster;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<GraphicRaycaster*> GraphicRaycaster::EnabledIn(const World& world) {
    std::vector<std::pair<std::vector<int>, GraphicRaycaster*>> keyed;
    const std::vector<Scene*> scenes = world.LoadedScenes();
    for (GraphicRaycaster* raycaster : EnabledRaycasters()) {
        const Scene* scene = raycaster->gameObject()->GetScene();
        // The scene must be among the loaded ones before HierarchyKey may use its position in that
        // list.
        if (&raycaster->GetWorld() == &world &&
            std::find(scenes.begin(), scenes.end(), scene) != scenes.end()) {
            keyed.emplace_back(HierarchyKey(*raycaster, scenes), raycaster);
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GraphicRaycaster*> raycasters;
    raycasters.reserve(keyed.size());
    for (const auto& entry : keyed) {
        raycasters.push_back(entry.second);
    }
    return raycasters;
}

void GraphicRaycaster::OnEnable() {
    EnabledRaycasters().push_back(this);
}

GraphicRaycaster::~GraphicRaycaster() {
    // Erasing an absent pointer does nothing, so this is harmless after OnDisable has already run.
    std::erase(EnabledRaycasters(), this);
}

void GraphicRaycaster::OnDisable() {
    std::erase(EnabledRaycasters(), this);
}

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
    // Refreshed before the camera and the sorting values are read from the canvases below.
    canvas->RootCanvas()->Refresh();
    const Camera* camera = EventCamera();
    const std::vector<Graphic*> graphics = gameObject()->GetComponentsInChildren<Graphic>();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const Graphic& graphic = *graphics[i];
        if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled() || OwnerOf(graphic) != this ||
            !graphic.Raycast(eventData.position, camera)) {
            continue;
        }
        // May be a nested canvas without a raycaster, whose own sorting then applies to the hit.
        const Canvas* own = graphic.GetCanvas();
        RaycastResult hit;
        hit.gameObject = graphic.gameObject();
        hit.graphic = const_cast<Graphic*>(&graphic);
        hit.module = this;
        hit.sortLayerRank = own->SortLayerRank();
        hit.sortingOrder = own->EffectiveSortingOrder();
        // The index also counts graphics that were skipped, so depths follow the order of the
        // whole list.
        hit.depth = static_cast<int>(i);
        hit.screenPosition = eventData.position;
        hit.worldPosition = graphic.transform()->Position();
        results.push_back(hit);
    }
}

}  // namespace engine
