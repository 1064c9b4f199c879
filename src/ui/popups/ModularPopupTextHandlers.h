#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

class ILocalizationService;

// A handler that writes a localized text into its popup.
class LocalizedPopupHandler : public ModularPopupHandler {
public:
    void InjectFrom(engine::IInstantiator& from) override;
    virtual void Construct(ILocalizationService& localizationService);

protected:
    std::string Localized(const std::string& key) const;

    ILocalizationService* localizationService_ = nullptr;
};

// The popup's title, as the localized key, written when the object wakes.
class ModularPopupSetTitle : public LocalizedPopupHandler {
public:
    std::string titleLocalizedKey;

    static void Describe(engine::Schema<ModularPopupSetTitle>& s);

protected:
    void Awake() override;
};

// The popup's description, as the localized key, written when the object wakes.
class ModularPopupSetDescription : public LocalizedPopupHandler {
public:
    std::string descriptionLocalizedKey;

    static void Describe(engine::Schema<ModularPopupSetDescription>& s);

protected:
    void Awake() override;
};

// The primary button's text, as the localized key, written when injected.
class ModularPopupSetPrimaryButtonText : public LocalizedPopupHandler {
public:
    std::string titleLocalizedKey;

    static void Describe(engine::Schema<ModularPopupSetPrimaryButtonText>& s);
    void Construct(ILocalizationService& localizationService) override;
};

// The popup's icon, written when the object wakes.
class ModularPopupSetPrimaryIcon : public ModularPopupHandler {
public:
    engine::AssetRef<engine::Sprite> icon;

    static void Describe(engine::Schema<ModularPopupSetPrimaryIcon>& s);
    void InjectFrom(engine::IInstantiator&) override {}

protected:
    void Awake() override;
};

}  // namespace game
