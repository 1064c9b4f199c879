#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/dialogs/ExpandableInternetButton.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class IRaceEventFacade;
class ILocalizationService;
class ISceneService;
class ITimeService;
class IUIManager;
class MapTypeProvider;

// The HUD's race button: shown in hubs while the player can join, races or has a place to
// claim; its line says which, and a tap opens the join dialog, the running race or the finish.
class RaceEventWidget final : public ExpandableInternetButton {
public:
    engine::Ref<engine::Text> bottomText;
    engine::Ref<engine::GameObject> notification;
    engine::Ref<engine::GameObject> claimVFX;

    static void Describe(engine::Schema<RaceEventWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRaceEventFacade& raceEventFacade, ILocalizationService& localization,
                   ISceneService& sceneService, MapTypeProvider& mapTypeProvider,
                   IUIManager& uiManager, ITimeService& timeService);

    void CheckState();
    void ClickPerformed() override;

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
    void OpenFinish();
    void OpenRunning();

    IRaceEventFacade* facade_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ITimeService* time_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
