#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class IConfigsService;
class WireConnector;
class WireLineRenderer;
class WireMiniGameDialog;
class WirePointerHandler;

// One wire end on screen, from the UI pool's Left or Right template: its socket block, its plug
// and the line dragged from it.
class WireWidget : public Widget {
public:
    engine::Ref<WireLineRenderer> lineRenderer;
    engine::Ref<engine::Image> block;
    engine::Ref<engine::Image> wire;
    engine::Ref<engine::GameObject> enabledResult;
    engine::Ref<engine::GameObject> disabledResult;
    engine::Ref<engine::GameObject> connectFailedVFX;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition shakeAnimation;

    static void Describe(engine::Schema<WireWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService);

    WireConnector* Connector() const { return wireConnector_; }
    // The plug's transform: where links start and end.
    engine::Transform* ConnectionPoint() const;

    void Setup(WireConnector* wireConnector);
    void SetWire();
    void SetBlock();
    void SetLightEnabled(bool value);
    void StartDragging();
    void StopDragging();
    void ConnectTo(WireWidget& other);
    void Connect();
    void FailConnect();

private:
    WireMiniGameDialog* Dialog() const;
    void ShowPlug(bool shown);

    WireConnector* wireConnector_ = nullptr;
    IConfigsService* configsService_ = nullptr;
};

}  // namespace game
