#pragma once

#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/render/PropertyValues.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/minigames/WireAlignment.h"
#include "foundation/contracts/minigames/WireType.h"

namespace engine {
class LineRenderer;
}

namespace game {

class IConfigsService;
class IUIManager;

// The line a wire drag draws: from the end's plug to the finger, then to the linked plug.
// Point 0 always lies towards the Right column, so the texture runs one way from either side.
class WireLineRenderer : public engine::Component, public engine::IInjectable {
public:
    static constexpr float ScreenDepth = 10.0F;
    static constexpr float Raise = 0.1F;

    static void Describe(engine::Schema<WireLineRenderer>&) {}
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IConfigsService& configsService);

    int StartIndex() const { return alignment_ == WireAlignment::Left ? 1 : 0; }
    int EndIndex() const { return alignment_ == WireAlignment::Left ? 0 : 1; }
    bool IsDragging() const { return isDragging_; }

    void SetWireType(WireType type, WireAlignment alignment);
    void StartDragging(const engine::Vector3& start);
    // The far point follows the pointer.
    void Drag();
    void Connect(const engine::Vector3& endPoint);
    void StopDragging();

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::LineRenderer* Line();
    void ShowLine(bool shown);

    bool isDragging_ = false;
    WireAlignment alignment_ = WireAlignment::Left;
    engine::MaterialPropertyBlock block_;
    IUIManager* uiManager_ = nullptr;
    IConfigsService* configsService_ = nullptr;
};

}  // namespace game
