/*
 * Writes the nest result's title from services that Construct stored as pointers. One won flag,
 * read from the gameplay progress, selects the title text and both background sprites, so the
 * three agree; the area and level numbers come from the core facade. Nothing is subscribed here,
 * so a later change of progress shows only after another Setup.
 */
#include "nests/ui/ZombieNestsResultHeaderWidget.h"

#include <string>

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsLevels.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

void ZombieNestsResultHeaderWidget::Describe(engine::Schema<ZombieNestsResultHeaderWidget>& s) {
    using W = ZombieNestsResultHeaderWidget;
    s.Field("mainText", &W::mainText);
    s.Field("levelText", &W::levelText);
    s.Field("mainBackground", &W::mainBackground);
    s.Field("levelBackground", &W::levelBackground);
    s.Field("completeHeaderSprite", &W::completeHeaderSprite);
    s.Field("incompleteHeaderSprite", &W::incompleteHeaderSprite);
    s.Field("completeLevelSprite", &W::completeLevelSprite);
    s.Field("incompleteLevelSprite", &W::incompleteLevelSprite);
}

void ZombieNestsResultHeaderWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsResultHeaderWidget::Construct);
}

void ZombieNestsResultHeaderWidget::Construct(IZombieNestsCoreFacade& core,
                                              IZombieNestsGameplayServices& gameplay,
                                              ILocalizationService& localization) {
    core_ = &core;
    gameplay_ = &gameplay;
    localization_ = &localization;
}

void ZombieNestsResultHeaderWidget::Setup() {
    // Construct sets all three pointers together, so core_ alone tells whether the services have
    // arrived; before that Setup leaves the scene's texts and images as they are.
    if (core_ == nullptr) {
        return;
    }
    const bool won = gameplay_->GameplayProgressService().IsAllCurrentLevelMutagenCollected();
    if (engine::Text* text = mainText.Get()) {
        text->SetText(localization_->GetLocalizedString(won ? kCompleted : kIncomplete));
    }
    if (engine::Text* text = levelText.Get()) {
        // The arguments go in the order area, level: area 2 at level 5 passes "2" and then "5" to
        // the localized pattern.
        text->SetText(localization_->GetLocalizedString(
            kAreaLevel, {std::to_string(core_->Levels().GetLastUncompletedAreaNumber()),
                         std::to_string(core_->GlobalProgress().GetCurrentLevel())}));
    }
    if (engine::Image* image = mainBackground.Get()) {
        image->SetSprite(won ? completeHeaderSprite.Shared() : incompleteHeaderSprite.Shared());
    }
    if (engine::Image* image = levelBackground.Get()) {
        image->SetSprite(won ? completeLevelSprite.Shared() : incompleteLevelSprite.Shared());
    }
}

}  // namespace game
