/*
 * Draws a wire as a two-point line whose near point sits on the pressed plug and whose far point
 * chases the pointer in Update while isDragging_ holds. StartDragging turns that following on;
 * Connect fixes the far point and leaves the line visible, while StopDragging hides it.
 * SetWireType has to come first, as alignment_ decides which index is the near one.
 */
#include "minigames/games/wire/WireLineRenderer.h"

#include <memory>

#include "config/IConfigsService.h"
#include "engine/camera/Camera.h"
#include "engine/di/Instantiator.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void WireLineRenderer::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &WireLineRenderer::Construct);
}

void WireLineRenderer::Construct(IUIManager& uiManager, IConfigsService& configsService) {
    uiManager_ = &uiManager;
    configsService_ = &configsService;
}

engine::LineRenderer* WireLineRenderer::Line() {
    return GetComponent<engine::LineRenderer>();
}

void WireLineRenderer::ShowLine(bool shown) {
    if (engine::LineRenderer* line = Line()) {
        line->SetEnabled(shown);
    }
}

void WireLineRenderer::SetWireType(WireType type, WireAlignment alignment) {
    // Stored before the early return, so the point order is right even with no line or config.
    alignment_ = alignment;
    engine::LineRenderer* line = Line();
    const WireMiniGameConfig* config =
        configsService_ != nullptr ? configsService_->WireMiniGameConfig().get() : nullptr;
    if (line == nullptr || config == nullptr) {
        return;
    }
    const WireSprite sprite = config->GetWireByType(type);
    // block_ outlives the call, so a sprite without a line texture writes null over the one set
    // before.
    block_.SetTexture("_MainTex", sprite.lineWire.empty()
                                      ? nullptr
                                      : std::make_shared<const engine::Texture>(
                                            engine::Texture{sprite.lineWire, 0, 0}));
    line->SetPropertyBlock(block_);
}

void WireLineRenderer::StartDragging(const engine::Vector3& start) {
    isDragging_ = true;
    if (engine::LineRenderer* line = Line()) {
        if (line->PositionCount() != 2) {
            line->SetPositions({start, start});
        }
        line->SetPosition(StartIndex(), {start.x, start.y, start.z + Raise});
    }
    // The far point is placed before the line shows; otherwise it could appear for a moment where
    // the previous drag ended.
    Drag();
    ShowLine(true);
}

void WireLineRenderer::Drag() {
    engine::LineRenderer* line = Line();
    engine::Camera* camera = uiManager_ != nullptr ? uiManager_->UICamera() : nullptr;
    if (line == nullptr || camera == nullptr || line->PositionCount() != 2) {
        return;
    }
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, ScreenDepth});
    // The far point borrows the near point's z, already raised by 0.1: a plug at z 2 puts both
    // points at 2.1.
    const float z = line->Positions()[static_cast<std::size_t>(StartIndex())].z;
    line->SetPosition(EndIndex(), {world.x, world.y, z});
}

void WireLineRenderer::Connect(const engine::Vector3& endPoint) {
    // With the flag still set, the next Update would pull the far point back to the pointer.
    isDragging_ = false;
    if (engine::LineRenderer* line = Line(); line != nullptr && line->PositionCount() == 2) {
        line->SetPosition(EndIndex(), {endPoint.x, endPoint.y, endPoint.z + Raise});
    }
}

void WireLineRenderer::StopDragging() {
    isDragging_ = false;
    ShowLine(false);
}

void WireLineRenderer::Update() {
    if (isDragging_) {
        Drag();
    }
}

void WireLineRenderer::OnDisable() {
    // This hides a linked line as well, not just one being dragged.
    StopDragging();
}

}  // namespace game
