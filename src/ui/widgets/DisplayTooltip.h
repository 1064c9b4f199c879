#pragma once

#include <string>

#include "ui/core/Button.h"

namespace game {

class ILocalizationService;
class IUIManager;

// A button that explains what it shows: a tap sends its label and text to the screen's
// tooltip, beside the button.
class DisplayTooltip : public Button {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService, IUIManager& uiManager);

    virtual std::string GetLabelString() = 0;
    virtual std::string GetInfoString() = 0;
    void ClickPerformed() override;

protected:
    std::string Localized(const std::string& key, const std::string& first = {},
                          const std::string& second = {}) const;

private:
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
