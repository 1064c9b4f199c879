#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/popups/ICompletable.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

class ICheckpoint;
class ISceneService;

// Switches scene objects on the primary click (a closed gate off, the open one on) and
// completes its checkpoint, so the next load restores the clicked state without a click.
class ModularPopupGameObjectsActivator : public ModularPopupHandler, public ICompletable {
public:
    std::vector<engine::Ref<engine::GameObject>> gameObjectsToDisableOnGameStart;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsToEnableOnClick;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsToDisableOnClick;

    static void Describe(engine::Schema<ModularPopupGameObjectsActivator>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISceneService& sceneService);

    engine::Event<>& OnComplete() override { return onComplete_; }
    // Runs the click action.
    void Complete() override { ClickAction(); }

private:
    void ClickAction();

    engine::Ref<ICheckpoint> checkpoint_;
    engine::Event<> onComplete_;
    engine::ScopedSubscription click_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
