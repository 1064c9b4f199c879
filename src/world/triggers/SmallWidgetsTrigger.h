#pragma once

#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/WidgetType.h"

namespace engine {
class Transform;
}

namespace game {

class ISmallWidgetsDialog;
class IUIManager;

// An area that shows a small hint widget over a world object while the player stands in it.
// Kinds of area decide in ShowDialog whether, and which, widget shows.
class SmallWidgetsTrigger : public engine::Component,
                            public engine::ITriggerHandler,
                            public engine::IInjectable {
public:
    engine::Ref<engine::Transform> dialogTarget;
    engine::Vector3 offset;
    WidgetType contentType = WidgetType::Universal;

    static void Describe(engine::Schema<SmallWidgetsTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsInTrigger() const { return isInTrigger_; }

protected:
    virtual void ShowDialog();
    virtual void CloseDialog();
    // Shows the widget of `type` over the target; none without a dialog or target (logged).
    void OpenWidget(WidgetType type);
    ISmallWidgetsDialog* Dialog() const;
    IUIManager* UIManager() const { return uiManager_; }

private:
    static bool IsPlayer(const engine::Collider& collider);

    IUIManager* uiManager_ = nullptr;
    bool isInTrigger_ = false;
};

}  // namespace game
