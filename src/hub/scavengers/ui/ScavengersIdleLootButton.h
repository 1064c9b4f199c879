/*
 * Declares the button that links the idle-loot services to the idle-loot panel. Injection goes
 * through InjectFrom and ConstructIdle, which takes the services by reference, while the scene
 * parts are public references exposed to the schema. Update, Refresh and ClickPerformed then work
 * from that shared state.
 */
#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "ui/core/Button.h"

namespace game {

class IConfigsService;
class ILocalizationService;
class IScavengersFacade;
class ISceneService;
class IUIManager;
class ScavengersIdleLootWidget;

// The idle-loot ring: fills toward the cap, opens the idle-loot panel once a claim is
// possible and otherwise says how long until then.
class ScavengersIdleLootButton final : public Button {
public:
    static constexpr float INFO_LIFETIME = 1.0F;

    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::GameObject> lootNotification;
    engine::Ref<engine::Image> claimButtonImage;
    SpriteAddress claimButtonActiveSprite;
    SpriteAddress claimButtonInactiveSprite;
    engine::Ref<ScavengersIdleLootWidget> idleLootWidget;

    static void Describe(engine::Schema<ScavengersIdleLootButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Takes five services, but only the facade, localization and UI manager have a member to live
    // in; configs and scenes are not kept as fields.
    void ConstructIdle(IScavengersFacade& scavengers, IConfigsService& configs,
                       ISceneService& scenes, ILocalizationService& localization,
                       IUIManager& uiManager);

    void Refresh();
    void ClickPerformed() override;

protected:
    void Update() override;

private:
    // Borrowed, not owned; all three are null until injection has run.
    IScavengersFacade* scavengers_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
