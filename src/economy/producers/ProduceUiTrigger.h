#pragma once

#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace game {

class IDialogsParent;
class ITimeService;
class IUiFactory;
class NoConnectionFlyingDialog;
class Produce;
class ProduceDialog;
class SmallProduceDialog;
class UIManagerProvider;

// Beside a producer: the small panel with its state while none of the listed renderers shows,
// and while the player stands in the zone the producer's own dialog instead, or the
// no-connection notice when offline.
class ProduceUiTrigger final : public engine::Component,
                               public engine::ITriggerHandler,
                               public engine::IInjectable {
public:
    static constexpr int kPlayerLayer = 8;

    engine::Ref<Produce> produce;                                          // set in the scene
    std::vector<engine::Ref<engine::MeshRenderer>> showUiIfActiveObjects;  // set in the scene

    static void Describe(engine::Schema<ProduceUiTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiFactory& uiFactory, IDialogsParent& dialogsParent, ITimeService& timeService,
                   UIManagerProvider& uiManagerProvider);

    // The rewarded-ad analytics key of the producer's dialogs, by what it makes.
    std::string AnalyticsKey() const;
    SmallProduceDialog* SmallDialog() const { return smallProduceDialog_.Get(); }
    ProduceDialog* OpenedDialog() const { return produceDialog_.Get(); }
    NoConnectionFlyingDialog* HeldNotice() const { return connectivityDialog_.Get(); }

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Task<void> OpenSmallPanel();
    bool IsPlayer(const engine::Collider& other) const;
    bool UiReady() const;
    ProduceDialog* DialogForProduct() const;

    IUiFactory* uiFactory_ = nullptr;
    IDialogsParent* dialogsParent_ = nullptr;
    ITimeService* timeService_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
    engine::Ref<SmallProduceDialog> smallProduceDialog_;
    engine::Ref<ProduceDialog> produceDialog_;
    engine::Ref<NoConnectionFlyingDialog> connectivityDialog_;
    bool creatingPanel_ = false;
};

}  // namespace game
