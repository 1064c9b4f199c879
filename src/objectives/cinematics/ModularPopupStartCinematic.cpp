#include "objectives/cinematics/ModularPopupStartCinematic.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "ui/core/Button.h"

namespace game {

void ModularPopupStartCinematic::Describe(engine::Schema<ModularPopupStartCinematic>& s) {
    s.Field("cinematic", &ModularPopupStartCinematic::cinematic);
}

void ModularPopupStartCinematic::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupStartCinematic::Construct);
}

void ModularPopupStartCinematic::Construct(ICinematicsService& cinematicsService) {
    cinematicsService_ = &cinematicsService;
    primaryButton_ = PrimaryButton("ModularPopupStartCinematic");
    if (cinematic.Get() == nullptr) {
        engine::log::Error("[ModularPopupStartCinematic] " + gameObject()->Name() +
                           " has no cinematic set; its click does nothing");
    }
}

void ModularPopupStartCinematic::OnEnable() {
    if (Button* button = primaryButton_.Get(); button != nullptr && cinematic.Get() != nullptr) {
        click_ = engine::ScopedSubscription(button->OnClick, [this] { StartCinematic(); });
    }
}

void ModularPopupStartCinematic::OnDisable() {
    click_.Reset();
}

void ModularPopupStartCinematic::StartCinematic() {
    if (cinematicsService_ != nullptr) {
        cinematicsService_->Play(cinematic.Get(), nullptr, true);
    }
    HidePopup();
}

}  // namespace game
