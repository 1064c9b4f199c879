#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/dialogs/ExpandableInternetButton.h"

namespace game {

class IChallenges;
class ITimeService;
class IUIManager;
class MapTypeProvider;

// Whether something of the challenges can be claimed, shown by a dot, with a connection.
bool ChallengesNeedAttention(IChallenges& facade, ITimeService& time);

// The HUD's challenge button: shown in the hubs and the tutorial zone while challenges are
// available there, first in its panel with a dot while something can be claimed; a tap opens
// the challenge screen, with a connection.
class ChallengeButton final : public ExpandableInternetButton {
public:
    engine::Ref<engine::GameObject> notificationObject;

    static void Describe(engine::Schema<ChallengeButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(MapTypeProvider& mapTypeProvider, IChallenges& facade, ITimeService& time,
                   IUIManager& uiManager);

    void CheckShowState();
    void UpdateNotification();
    void UpdateView() override;
    void ClickPerformed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnInternetConnectionChanged() override;

private:
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IChallenges* facade_ = nullptr;
    ITimeService* time_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription triggerIncrease_;
};

}  // namespace game
