#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
class Canvas;
class World;

// Hit-tests the graphics of the canvas on its object (those of nested canvases that have a
// raycaster of their own are left to it). While disabled, its canvas receives no pointer
// events.
class GraphicRaycaster : public Component {
public:
    ~GraphicRaycaster() override;

    // The enabled raycasters of the world, in hierarchy order (scene by scene).
    static std::vector<GraphicRaycaster*> EnabledIn(const World& world);

    // Appends the hits at the pointer's position, in no particular order.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    Camera* EventCamera() const;
    Canvas* GetCanvas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
