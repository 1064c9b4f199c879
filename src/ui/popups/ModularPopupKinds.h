/*
 * Declares three popup kinds that differ in which parts they hold. Each kind states its parts
 * twice, as Ref fields described to the schema and as owner interfaces through which other code
 * can set them without knowing the concrete class. Adding a part to a kind therefore means adding
 * the field, its entry in Describe, and the interface with its method.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupBase.h"
#include "ui/popups/PopupOwners.h"

namespace game {

// The popup kinds; each writes straight into the parts set in its template.
class DefaultBaseModularPopup : public ModularPopupBase,
                                public ITitleOwner,
                                public IPrimaryButtonOwner,
                                public IPrimaryIconOwner {
public:
    engine::Ref<engine::Image> primaryIcon;
    engine::Ref<engine::Text> titleText;
    engine::Ref<Button> primaryButton;

    static void Describe(engine::Schema<DefaultBaseModularPopup>& s);

    void SetTitle(const std::string& newTitle) override;
    // Returns nullptr when the template sets no button, so a caller must check the result even for
    // this kind.
    Button* PrimaryButton() const override { return primaryButton.Get(); }
    void SetPrimaryIcon(std::shared_ptr<const engine::Sprite> icon) override;
};

// Has no IPrimaryButtonOwner, so this kind offers no button for click handlers to subscribe to.
class TitleAndImageModularPopup : public ModularPopupBase,
                                  public ITitleOwner,
                                  public IPrimaryIconOwner {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> primaryIcon;

    static void Describe(engine::Schema<TitleAndImageModularPopup>& s);

    void SetTitle(const std::string& newTitle) override;
    void SetPrimaryIcon(std::shared_ptr<const engine::Sprite> icon) override;
};

// Adds a description to the title and icon, and like TitleAndImageModularPopup it has no primary
// button.
class TitleDescriptionImageModularPopup : public ModularPopupBase,
                                          public ITitleOwner,
                                          public IDescriptionOwner,
                                          public IPrimaryIconOwner {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> primaryIcon;

    static void Describe(engine::Schema<TitleDescriptionImageModularPopup>& s);

    void SetTitle(const std::string& newTitle) override;
    void SetDescription(const std::string& newDescription) override;
    void SetPrimaryIcon(std::shared_ptr<const engine::Sprite> icon) override;
};

}  // namespace game
