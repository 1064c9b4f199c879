/*
 * Declares a widget that turns a scavenge's remaining time into a progress bar and a text, redrawn
 * when its owner calls RefreshProgressBar.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Widget.h"

namespace game {

class ILocalizationService;
class IScavengersFacade;
class ISceneService;

// The loot page's timer face while the scavengers are out.
class ScavengeInProgressWidget final : public Widget {
public:
    engine::Ref<engine::GameObject> holder;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressBarText;

    static void Describe(engine::Schema<ScavengeInProgressWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers, ISceneService& scenes,
                   ILocalizationService& localization);

    // Returns at once before injection; the bar and the text are each optional. The class does not
    // call it itself, so the display stands still between calls.
    void RefreshProgressBar();

private:
    IScavengersFacade* scavengers_ = nullptr;
    ILocalizationService* localization_ = nullptr;
};

}  // namespace game
