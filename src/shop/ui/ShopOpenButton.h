#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/dialogs/InternetButton.h"

namespace engine {
class GameObject;
}

namespace game {

class IShopManager;
class ITimeService;
class ITutorialService;
class IUIManager;
class MapTypeProvider;

// The HUD's shop button: shown in the hubs and the tutorial zone while the shop is available,
// with a dot while the shop holds something new; a click opens the shop on its first page.
class ShopOpenButton : public InternetButton {
public:
    engine::Ref<engine::GameObject> notificationObject;  // the dot

    static void Describe(engine::Schema<ShopOpenButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(MapTypeProvider& mapTypeProvider, IShopManager& shopManager,
                   ITimeService& timeService, IUIManager& uiManager,
                   ITutorialService& tutorialService);

    void UpdateView();
    void ClickPerformed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnInternetConnectionChanged() override;

private:
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IShopManager* shopManager_ = nullptr;
    ITimeService* timeService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription tutorialCompleted_;
    engine::ScopedSubscription notificationViewed_;
};

}  // namespace game
