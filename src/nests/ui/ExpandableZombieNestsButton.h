#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/hud/ExpandableElementButton.h"
#include "ui/hud/IExpandableElement.h"

namespace engine {
class GameObject;
}

namespace game {

class ISkinsBattlepassFacade;
class IUIManager;
class IZombieNestsCoreFacade;

// The travel panel's nests entry: a dot while a piggy bank, the battle pass or the next level
// asks for the player, and a press that opens the nests map.
class ExpandableZombieNestsButton final : public ExpandableElementButton,
                                          public IExpandableNotification {
public:
    static constexpr int kOrder = 2;

    engine::Ref<engine::GameObject> notification;  // set in the scene

    static void Describe(engine::Schema<ExpandableZombieNestsButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IZombieNestsCoreFacade& core,
                   ISkinsBattlepassFacade& battlepass);

    void CheckNotificationState();
    bool IsNotificationActive() const override;
    // Folds the panel and opens the map; the click event is not raised.
    void ClickPerformed() override;

protected:
    void OnEnable() override;

private:
    IUIManager* uiManager_ = nullptr;
    IZombieNestsCoreFacade* core_ = nullptr;
    ISkinsBattlepassFacade* battlepass_ = nullptr;
};

}  // namespace game
