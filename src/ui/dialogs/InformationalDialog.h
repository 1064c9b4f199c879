#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

class GameObjectPool;
class ILocalizationService;
class TooltipWidget;

// The screen's short floating messages. Each message takes its own text from the pool, so
// several can show at once; showing one neither opens nor closes the dialog.
class InformationalDialog : public Dialog {
public:
    engine::Ref<GameObjectPool> infoTextPool;  // set in the template
    std::string infoTextSE;                    // a sound event key; optional
    engine::Ref<TooltipWidget> tooltip;        // the tooltip buttons' panel; optional

    static void Describe(engine::Schema<InformationalDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService);

    // `lifetime` in seconds; `positionStart` is the world position of what the message is about.
    void Show(const engine::Vector3& positionStart, std::string text, float lifetime);
    void ShowLocalized(const engine::Vector3& positionStart, const std::string& key,
                       float lifetime);

protected:
    // No message is left over from the template.
    void OnInit() override;

private:
    ILocalizationService* localizationService_ = nullptr;
};

}  // namespace game
