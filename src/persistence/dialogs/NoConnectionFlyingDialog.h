#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/dialogs/FloatingDialog.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class ISceneService;
class ITimeService;

// A small offline notice over a world object. It grows in as it opens, opens the
// no-connection dialog when pressed and closes by itself once the connection is back.
class NoConnectionFlyingDialog : public FloatingDialog {
public:
    static constexpr float OPEN_SCALE_TIME = 0.5f;

    engine::Ref<engine::CanvasGroup> canvasGroup;  // set in the template
    engine::Ref<Button> openButton;

    static void Describe(engine::Schema<NoConnectionFlyingDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructNoConnection(ITimeService& timeService, ISceneService& sceneService);

protected:
    void OnInit() override;
    void OnDestruct() override;
    void BeforeOpen() override;

private:
    void OnConnectionRefresh();

    ITimeService* timeService_ = nullptr;
    engine::SubscriptionBag serviceListeners_;
    engine::ScopedSubscription openClick_;
};

}  // namespace game
