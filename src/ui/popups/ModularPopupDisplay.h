#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IPlayerProximityTrigger.h"

namespace game {

class ISceneService;
class InstantiatorProvider;
class ModularPopupBase;

// Makes a world object's popup from its template when injected, keeps it over the object and
// shows it while the player stands in the proximity trigger. It precedes the bridge and the
// handlers on the object, so the popup exists when they are injected.
class ModularPopupDisplay : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::Transform> followTarget;
    engine::Vector3 offset;
    engine::Ref<IPlayerProximityTrigger> playerProximityTrigger;
    engine::AssetRef<engine::Template> popupPrefab;

    static void Describe(engine::Schema<ModularPopupDisplay>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISceneService& sceneService, InstantiatorProvider& instantiatorProvider);

    // The popup copy, or nullptr when its template could not be copied.
    ModularPopupBase* ModularPopup() const { return modularPopup_.Get(); }

protected:
    void OnDisable() override;

private:
    void CreatePopup();
    void Unsubscribe();
    void HandleOnEnterTrigger();
    void HandleOnExitTrigger();

    ISceneService* sceneService_ = nullptr;
    InstantiatorProvider* instantiatorProvider_ = nullptr;
    engine::Ref<ModularPopupBase> modularPopup_;
    engine::ScopedSubscription sceneChangeStarted_;
    engine::ScopedSubscription enterTrigger_;
    engine::ScopedSubscription exitTrigger_;
};

}  // namespace game
