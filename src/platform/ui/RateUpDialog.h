#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class RectTransform;
}

namespace game {

class ISceneService;
class IVantrelWrapper;

// Asks the player to rate the game: "yes" opens the platform's rating popup, either button
// closes the dialog. A scene change detaches both buttons. The front shine turns once in
// shineRotationSpeed seconds of real time, the backlit one in twice that, for ever.
class RateUpDialog : public Dialog {
public:
    engine::Ref<Button> yesButton;  // set in the dialog's asset
    engine::Ref<Button> noButton;
    engine::Ref<engine::RectTransform> shineRect;
    engine::Ref<engine::RectTransform> backlitShineRect;
    float shineRotationSpeed = 30.0F;

    static void Describe(engine::Schema<RateUpDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IVantrelWrapper& vantrel);

    void OnYesClicked();
    void OnNoClicked();
    void Process(float deltaTime) override;

private:
    struct Shine {
        engine::Ref<engine::RectTransform> rect;
        float startAngle = 0.0F;
        float period = 0.0F;
    };
    void StartShine();
    void TurnShine(Shine& shine) const;

    std::vector<Shine> shines_;
    double shineTime_ = 0.0;
    IVantrelWrapper* vantrel_ = nullptr;
    engine::SubscriptionBag connections_;
};

}  // namespace game
