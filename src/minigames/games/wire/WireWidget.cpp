/*
 * Shows one wire end: its plug, block, light and line. Setup binds a pooled widget to a connector
 * and resets its look; after that the drag methods switch between plug and line, and ConnectTo or
 * FailConnect shows the outcome. The source widget draws the line of a link, while the target
 * lights up, hides its plug and plays the success effects. Config, sounds and dialog are checked
 * for null, so a missing one skips its own part.
 */
#include "minigames/games/wire/WireWidget.h"

#include "config/IConfigsService.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "minigames/games/MiniGameClips.h"
#include "minigames/games/wire/WireConnector.h"
#include "minigames/games/wire/WireLineRenderer.h"
#include "minigames/games/wire/WireMiniGameDialog.h"
#include "minigames/games/wire/WirePointerHandler.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void WireWidget::Describe(engine::Schema<WireWidget>& s) {
    s.Field("lineRenderer", &WireWidget::lineRenderer);
    s.Field("block", &WireWidget::block);
    s.Field("wire", &WireWidget::wire);
    s.Field("enabledResult", &WireWidget::enabledResult);
    s.Field("disabledResult", &WireWidget::disabledResult);
    s.Field("connectFailedVFX", &WireWidget::connectFailedVFX);
    s.Field("animationPlayer", &WireWidget::animationPlayer);
    s.Field("shakeAnimation", &WireWidget::shakeAnimation);
}

void WireWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WireWidget::Construct);
}

void WireWidget::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
}

// Falls back to the widget's own transform when no plug image is set, so callers can use the
// result without a check.
engine::Transform* WireWidget::ConnectionPoint() const {
    engine::Image* plug = wire.Get();
    return plug != nullptr ? plug->transform() : transform();
}

void WireWidget::Setup(WireConnector* wireConnector) {
    wireConnector_ = wireConnector;
    if (auto* handler = GetComponent<WirePointerHandler>()) {
        handler->Setup(wireConnector);
    }
    if (WireLineRenderer* line = lineRenderer.Get()) {
        // A widget from the pool may still show the line of its last link.
        line->StopDragging();
    }
    SetWire();
    SetBlock();
}

void WireWidget::SetWire() {
    const WireMiniGameConfig* config =
        configsService_ != nullptr ? configsService_->WireMiniGameConfig().get() : nullptr;
    if (config != nullptr && wireConnector_ != nullptr) {
        const WireSprite sprite = config->GetWireByType(wireConnector_->Type());
        // A colour has two plug sprites: inWire for a Left end, outWire for a Right one.
        ShowSprite(wire.Get(), wireConnector_->Alignment() == WireAlignment::Left ? sprite.inWire
                                                                                  : sprite.outWire);
    }
    // This runs even when the config is missing, since the line's point order depends on the
    // alignment.
    if (WireLineRenderer* line = lineRenderer.Get(); line != nullptr && wireConnector_ != nullptr) {
        line->SetWireType(wireConnector_->Type(), wireConnector_->Alignment());
    }
    // An earlier drag or link may have left the plug hidden.
    ShowPlug(true);
}

void WireWidget::SetBlock() {
    const WireMiniGameConfig* config =
        configsService_ != nullptr ? configsService_->WireMiniGameConfig().get() : nullptr;
    if (config != nullptr && wireConnector_ != nullptr) {
        ShowSprite(block.Get(), config->GetBlockByAlignment(wireConnector_->Alignment()).block);
    }
    SetLightEnabled(false);
}

void WireWidget::SetLightEnabled(bool value) {
    SetShown(enabledResult, value);
    SetShown(disabledResult, !value);
}

void WireWidget::ShowPlug(bool shown) {
    if (engine::Image* plug = wire.Get()) {
        plug->SetEnabled(shown);
    }
}

void WireWidget::StartDragging() {
    if (WireMiniGameDialog* dialog = Dialog()) {
        dialog->OnStartDragging();
    }
    // Only the image is disabled, so ConnectionPoint can still read the plug's position for the
    // line.
    ShowPlug(false);
    if (WireLineRenderer* line = lineRenderer.Get()) {
        line->StartDragging(ConnectionPoint()->Position());
    }
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().wireClick);
    }
}

void WireWidget::StopDragging() {
    if (WireLineRenderer* line = lineRenderer.Get()) {
        line->StopDragging();
    }
    ShowPlug(true);
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().wireRelease);
    }
}

void WireWidget::ConnectTo(WireWidget& other) {
    SetLightEnabled(true);
    if (WireLineRenderer* line = lineRenderer.Get()) {
        line->Connect(other.ConnectionPoint()->Position());
    }
    // The dialog animation and the sound run only in the target's Connect, so a link plays them
    // once, not once per end.
    other.Connect();
}

void WireWidget::Connect() {
    SetLightEnabled(true);
    // The source's line now ends here in place of the plug.
    ShowPlug(false);
    if (WireMiniGameDialog* dialog = Dialog()) {
        dialog->ConnectedAnimation();
    }
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().wireSuccessConnect);
    }
}

void WireWidget::FailConnect() {
    if (engine::GameObject* effect = connectFailedVFX.Get()) {
        // Switching off first makes an effect still active from the last failure go through
        // activation again; SetActive(true) alone would change nothing.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    PlayClip(animationPlayer.Get(), shakeAnimation);
    if (WireMiniGameDialog* dialog = Dialog()) {
        dialog->Shake();
    }
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().wireFailConnect);
    }
}

WireMiniGameDialog* WireWidget::Dialog() const {
    IUIManager* ui = GetUIManager();
    // The dialog is looked up on each call, and the result is null when there is no UI manager.
    return ui != nullptr ? ui->GetDialog<WireMiniGameDialog>() : nullptr;
}

}  // namespace game
