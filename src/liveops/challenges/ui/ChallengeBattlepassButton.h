#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace game {

class IChallenges;
class ITimeService;
class IUIManager;

// The battle-pass screen's way to the challenges: the HUD button's dot, and a tap that closes
// the pass and opens the challenge screen.
class ChallengeBattlepassButton final : public Button {
public:
    engine::Ref<engine::GameObject> notificationObject;

    static void Describe(engine::Schema<ChallengeBattlepassButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IChallenges& facade, ITimeService& time, IUIManager& uiManager);

    void UpdateNotification();
    void ClickPerformed() override;

protected:
    void OnEnable() override;

private:
    IChallenges* facade_ = nullptr;
    ITimeService* time_ = nullptr;
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
