#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

class ISceneService;
class IVantrelWrapper;

// Asks the player to rate the game: "yes" opens the platform's rating popup, either button
// closes the dialog. A scene change detaches both buttons.
class RateUpDialog : public Dialog {
public:
    engine::Ref<Button> yesButton;  // set in the dialog's asset
    engine::Ref<Button> noButton;

    static void Describe(engine::Schema<RateUpDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IVantrelWrapper& vantrel);

    void OnYesClicked();
    void OnNoClicked();

private:
    IVantrelWrapper* vantrel_ = nullptr;
    engine::SubscriptionBag connections_;
};

}  // namespace game
