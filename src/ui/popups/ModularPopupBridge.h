#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class Button;
class ISceneService;

// What the handlers of a world object write into its popup and how they reach its primary
// button, through the display on the same object. A write the popup's kind has no part for is
// logged and lost.
class ModularPopupBridge : public engine::Component, public engine::IInjectable {
public:
    bool hideOnPrimaryButtonClick = true;

    static void Describe(engine::Schema<ModularPopupBridge>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISceneService& sceneService);

    void SetTitle(const std::string& newTitle);
    void SetDescription(const std::string& newDescription);
    void SetPrimaryIcon(std::shared_ptr<const engine::Sprite> icon);
    // nullptr, logged, when the popup has no primary button.
    Button* GetPrimaryButton() const;
    void SetPrimaryButtonText(const std::string& localizedText);
    void Unsubscribe();

private:
    engine::ScopedSubscription sceneChangeStarted_;
    engine::ScopedSubscription hideOnClick_;
};

}  // namespace game
