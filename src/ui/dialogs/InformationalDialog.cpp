/*
 * Takes a pooled InfoText for a message, sets it up at the given position and plays a sound.
 * OnInit switches off the pool's objects, so the dialog starts without messages. ShowLocalized
 * resolves its key and hands over to Show, so both ways share the same failure handling.
 */
#include "ui/dialogs/InformationalDialog.h"

#include "assets/pools/GameObjectPool.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "ui/dialogs/InfoText.h"
#include "ui/widgets/TooltipWidget.h"

namespace game {

void InformationalDialog::Describe(engine::Schema<InformationalDialog>& s) {
    s.Field("infoTextPool", &InformationalDialog::infoTextPool);
    s.Field("tooltip", &InformationalDialog::tooltip);
}

void InformationalDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &InformationalDialog::Construct);
}

void InformationalDialog::Construct(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

void InformationalDialog::OnInit() {
    Dialog::OnInit();
    if (GameObjectPool* pool = infoTextPool.Get()) {
        pool->DisableAll();
    }
}

void InformationalDialog::Show(const engine::Vector3& positionStart, std::string text,
                               float lifetime) {
    GameObjectPool* pool = infoTextPool.Get();
    InfoText* infoText = pool != nullptr ? pool->Take<InfoText>() : nullptr;
    // Covers both a missing pool and a pool that gives nothing: the message is logged and dropped,
    // and no sound plays. text can still be read here because it is moved further down.
    if (infoText == nullptr) {
        engine::log::Error("[InformationalDialog] " + Name() + " has no info text to show \"" +
                           text + "\"");
        return;
    }
    infoText->Setup(positionStart, std::move(text), lifetime);
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(infoTextSE);
    }
}

void InformationalDialog::ShowLocalized(const engine::Vector3& positionStart,
                                        const std::string& key, float lifetime) {
    // Before Construct has run, the key itself is shown in place of its translation.
    Show(positionStart,
         localizationService_ != nullptr ? localizationService_->GetLocalizedString(key) : key,
         lifetime);
}

}  // namespace game
