#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"
#include "ui/widgets/InfoWidget.h"

namespace engine {
class Text;
}

namespace game {

class BossDifficultySnapScrollView;
class IBossFacade;
class IPlayerCoreFacade;

// What a boss fight's item find is made of: the player's own, the selected difficulty's bonus
// and the boss's base, each as "+{0}". A move of the difficulty carousel hides it.
class BossInfoWidget final : public InfoWidget {
public:
    engine::Ref<engine::Text> itemFindText;
    engine::Ref<engine::Text> difficultyText;
    engine::Ref<engine::Text> baseText;
    engine::Ref<BossDifficultySnapScrollView> difficultyScrollView;

    static void Describe(engine::Schema<BossInfoWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBossFacade& bossFacade, IPlayerCoreFacade& playerCore);

    void Show(engine::Transform& target);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IBossFacade* bossFacade_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    engine::ScopedSubscription difficultyChanged_;
};

// The boss dialog's item-find button: a tap shows the breakdown beside it.
class BossTooltip final : public Button {
public:
    engine::Ref<BossInfoWidget> bossInfoWidget;

    static void Describe(engine::Schema<BossTooltip>& s);

    void ClickPerformed() override;
};

}  // namespace game
