#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/frame/IUpdatable.h"

namespace engine {
class RectTransform;
}

namespace game {

class IUIManager;
class IUpdateService;

enum class ConstrainTypeId : int { Unknown = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// Margins from the screen canvas's edges, in canvas units.
struct ScreenMargins {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static void Describe(engine::Schema<ScreenMargins>& s);
};

// Follows its parent at the offset it was placed at, kept inside the screen canvas with
// margins: a marker over a world object stays readable at the screen's edges.
class ConstrainToScreenSize : public engine::Component,
                              public engine::IInjectable,
                              public IUpdatable {
public:
    ScreenMargins padding;  // set in the scene
    ConstrainTypeId constrainType = ConstrainTypeId::Unknown;

    static void Describe(engine::Schema<ConstrainToScreenSize>& s);
    static engine::Rect GetCanvasRect(const engine::RectTransform& canvasRectTransform);
    // Where the element goes: its parent's position plus the offset, moved inside the canvas.
    // An element too large to fit goes to the low bound when it starts below it, else to the
    // high one.
    static engine::Vector3 GetClampedPosition(const engine::RectTransform& rectTransform,
                                              const engine::Rect& canvasRect, float scaleFactor,
                                              ConstrainTypeId constrainType,
                                              const ScreenMargins& padding,
                                              const engine::Vector3& offset);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IUpdateService& updateService);

    void Tick() override { ConstrainPosition(); }
    void ConstrainPosition();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IUIManager* uiManager_ = nullptr;
    IUpdateService* updateService_ = nullptr;
    engine::Vector3 offset_;
    bool registered_ = false;
    bool missingTypeLogged_ = false;
};

}  // namespace game
