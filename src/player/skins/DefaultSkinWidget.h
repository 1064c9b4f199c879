#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class IPlayerCoreFacade;

// The grid's first cell: the look of the worn clothes, marked while no skin is worn.
class DefaultSkinWidget final : public Widget {
public:
    engine::Ref<engine::GameObject> equippedGameObject;
    engine::Ref<Button> button;

    static void Describe(engine::Schema<DefaultSkinWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IPlayerCoreFacade& playerCore, IUIManager& uiManager);

    void Setup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void Clicked();

    IPlayerCoreFacade* playerCore_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
