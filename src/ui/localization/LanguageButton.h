#pragma once

#include "engine/render/Sprite.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/GameLanguages.h"
#include "ui/core/Button.h"

namespace game {

class ILocalizationService;
class IUIManager;

// One language of the language menu, named in its own script; picking it asks for
// confirmation, then saves the language and boots the game again in it.
class LanguageButton : public Button {
public:
    engine::AssetRef<engine::Sprite> defaultSprite;  // set in the template
    engine::AssetRef<engine::Sprite> activeSprite;

    static void Describe(engine::Schema<LanguageButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService, IUIManager& uiManager);

    void Setup(GameLanguages language);
    GameLanguages Language() const { return language_; }
    void ClickPerformed() override;

private:
    GameLanguages language_ = GameLanguages::English;
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
