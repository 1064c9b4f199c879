#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/core/Button.h"
#include "ui/core/Widget.h"

namespace game {

class IBossFacade;
class ILocalizationService;

// The limited rewards' tooltip: a press of its button shows the chance that a won fight drops
// one of them; another press hides it.
class RareLootInfoTooltip final : public Widget {
public:
    engine::Ref<Button> button;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Text> infoText;

    static void Describe(engine::Schema<RareLootInfoTooltip>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IBossFacade& bossFacade, ILocalizationService& localization);

    std::string GetLabelString();
    std::string GetInfoString();
    void Toggle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IBossFacade* bossFacade_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    engine::ScopedSubscription pressed_;
};

}  // namespace game
