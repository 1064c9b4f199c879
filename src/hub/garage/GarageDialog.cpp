/*
 * Runs the garage screen from injected services. Enabling it starts Appear, which listens for
 * level-ups, draws the level text and gear bar, builds the objective cards one by one from a pool
 * and then raises the level if its objectives are all claimed. A level-up plays its animations
 * first and redraws the contents after a delay, with the close button locked in between. Cards and
 * their subscriptions sit in two parallel lists, and a generation counter tells a card setup that
 * was suspended that it has been overtaken. Closing may schedule an offer.
 */
#include "hub/garage/GarageDialog.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/GarageConfig.h"
#include "config/remote/OfferTypeId.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/ScrollExtensions.h"
#include "hub/garage/GarageObjectiveWidget.h"
#include "hub/garage/IGarageObjectiveWidgetPool.h"
#include "hub/garage/TruckUpgradeDialog.h"
#include "persistence/records/GarageSaveData.h"
#include "ui/core/Button.h"

namespace game {

namespace {

constexpr OfferTypeId GARAGE_OFFER{13};

}  // namespace

void GarageDialog::Describe(engine::Schema<GarageDialog>& s) {
    // closeButton is inherited, so its member pointer has the base class's type. The cast turns it
    // into a pointer to a GarageDialog member, like the other fields.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> GarageDialog::*>(&GarageDialog::closeButton));
    s.Field("fillImage", &GarageDialog::fillImage);
    s.Field("progressBar", &GarageDialog::progressBar);
    s.Field("progressText", &GarageDialog::progressText);
    s.Field("carLevel", &GarageDialog::carLevel);
    s.Field("objectivesContent", &GarageDialog::objectivesContent);
    s.Field("noUpgradesInfo", &GarageDialog::noUpgradesInfo);
    s.Field("particlesToPlayOnLevelUpgrade", &GarageDialog::particlesToPlayOnLevelUpgrade);
    s.Field("headerAnimationPlayer", &GarageDialog::headerAnimationPlayer);
    s.Field("vehicleAnimationPlayer", &GarageDialog::vehicleAnimationPlayer);
    s.Field("backgroundObjectsAnimationPlayer", &GarageDialog::backgroundObjectsAnimationPlayer);
    s.Field("backgoundObjectsLoopAnimationClip", &GarageDialog::backgoundObjectsLoopAnimationClip);
    s.Field("defaultOpenAnimationClip", &GarageDialog::defaultOpenAnimationClip);
    s.Field("uiHeaderAnimationClip", &GarageDialog::uiHeaderAnimationClip);
    s.Field("vehicleLevelUpAnimationClip", &GarageDialog::vehicleLevelUpAnimationClip);
    s.Field("backgoundObjectsAnimationClip", &GarageDialog::backgoundObjectsAnimationClip);
    s.Field("gearsIconRectTransform", &GarageDialog::gearsIconRectTransform);
    s.Field("scrollRect", &GarageDialog::scrollRect);
    s.Field("scrollCurve", &GarageDialog::scrollCurve);
    s.Field("animationHideDuration", &GarageDialog::animationHideDuration);
    s.Field("objectiveActivateDelay", &GarageDialog::objectiveActivateDelay);
    s.Field("animationHideScale", &GarageDialog::animationHideScale);
    s.Field("openAnimationCurve", &GarageDialog::openAnimationCurve);
    s.Field("closeAnimationCurve", &GarageDialog::closeAnimationCurve);
}

void GarageDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GarageDialog::ConstructGarage);
}

void GarageDialog::ConstructGarage(IGarageObjectiveWidgetPool& pool,
                                   IGarageObjectivesService& objectives,
                                   IGarageProgressService& progress, IConfigsService& configs,
                                   ITimeService& time, ISceneService& scene,
                                   ILocalizationService& localization, ICoroutineRunner& routines,
                                   IOfferFacade& offers) {
    pool_ = &pool;
    objectives_ = &objectives;
    progressService_ = &progress;
    configs_ = &configs;
    time_ = &time;
    localization_ = &localization;
    routines_ = &routines;
    offers_ = &offers;
    // Dropping the old subscription first matters if injection runs again: without a progress bar
    // nothing would replace it.
    barChanged_ = {};
    if (progressBar) {
        barChanged_ = engine::ScopedSubscription(
            progressBar->OnProgressChange, [this](float value, bool) { RefreshBarColor(value); });
    }
    RefreshCarLevel();
    sceneSubscriptions_.Clear();
    // Its timed objectives need the server time: offline the garage closes.
    sceneSubscriptions_.Add(time.OnConnectionStateRefresh(), [this] {
        if (IsActive() && !time_->HasConnection()) {
            Close();
        }
    });
    // Once a scene change starts, a lost connection no longer closes the dialog through this
    // listener.
    sceneSubscriptions_.Add(scene.OnSceneChangeStarted(), [this] { sceneSubscriptions_.Clear(); });
}

// Raises the level by one step at most per call, and only if the objectives of the present level
// are all claimed.
void GarageDialog::RefreshCarLevel() {
    const int level = progressService_->GetVehicleCurrentLevelIndex();
    if (objectives_->IsAllLevelObjectivesClaimed(level)) {
        progressService_->IncreaseVehicleLevel();
    }
}

// Level indices start at zero but are shown from one: index 0 reads as level 1.
void GarageDialog::RefreshCarLevelText(int levelIndex) {
    if (carLevel) {
        carLevel->SetText(
            localization_->GetLocalizedString("LEVEL_INDEX", {std::to_string(levelIndex + 1)}));
    }
}

namespace {

// Animations are optional: a missing player or an empty clip is passed over without a log entry.
void PlayClip(const engine::Ref<engine::AnimationPlayer>& player,
              const engine::ClipTransition& clip) {
    if (player && clip.clip.Get() != nullptr) {
        player->Play(clip);
    }
}

}  // namespace

void GarageDialog::RefreshBarColor(float value) {
    const auto database = configs_->Database();
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    if (!fillImage || decoration == nullptr) {
        return;
    }
    fillImage->SetColor(
        static_cast<engine::Color>(value >= 1.0f ? decoration->green : decoration->white));
}

// The share is clamped to 0..1: 30 gears of 40 give 0.75, and 50 of 40 give 1, while the text
// still shows the unclamped amounts. With direct set the bar takes the value through DirectValue,
// otherwise through SetValue.
void GarageDialog::RefreshProgress(bool direct) {
    const int collected = objectives_->GetCollectedGears(displayedCarLevelIndex_);
    int required = objectives_->GetGearRequirement(displayedCarLevelIndex_);
    // A level without a requirement would divide by zero. The substitute also appears as the lower
    // number of the fraction text.
    if (required == 0) {
        required = NO_REQUIREMENT_DIVISOR;
    }
    progress_ = std::min(1.0f, std::max(0.0f, static_cast<float>(collected) / required));
    if (progressBar) {
        if (direct) {
            progressBar->DirectValue(progress_);
        } else {
            progressBar->SetValue(progress_);
        }
    }
    if (progressText) {
        progressText->SetText(Extensions::ToFraction(collected, required));
    }
    displayedCarLevelIndex_ = progressService_->GetVehicleCurrentLevelIndex();
}

// A requirement of zero gears is what marks a level as having no upgrades.
void GarageDialog::RefreshNoUpgradesInfo() {
    if (noUpgradesInfo) {
        noUpgradesInfo->SetActive(objectives_->GetGearRequirement(displayedCarLevelIndex_) == 0);
    }
}

// Returns the cards to the pool. Each is unsubscribed first, since a pooled card can be handed out
// again and would otherwise still report to this dialog.
void GarageDialog::ClearWidgets() {
    for (std::size_t i = 0; i < objectiveWidgets_.size(); ++i) {
        if (GarageObjectiveWidget* widget = objectiveWidgets_[i].Get()) {
            widget->OnDisappearAnimationOver.Unsubscribe(widgetSubscriptions_[i]);
            pool_->Put(*widget);
        }
    }
    objectiveWidgets_.clear();
    widgetSubscriptions_.clear();
    // Also counted when there was no card to clear, because a setup may be waiting for its first
    // one.
    ++widgetsGeneration_;
}

// Builds the cards in objective order, suspending at each Take. During that wait the dialog can be
// destroyed, disabled or set up again, so everything is checked anew before the card is used.
engine::Task<void> GarageDialog::SetupObjectiveWidgets() {
    ClearWidgets();
    const int level = progressService_->GetVehicleCurrentLevelIndex();
    const CarLevelConfig* config = objectives_->GetLevelConfig(level);
    if (config == nullptr) {
        co_return;
    }
    const engine::Ref<GarageDialog> self(this);
    // Read after the clearing above, which raises the counter itself. If this setup holds 4 and
    // OnDisable clears during a wait, the counter becomes 5 and the late card goes back to the
    // pool.
    const int generation = widgetsGeneration_;
    for (int i = 0; i < static_cast<int>(config->objectives.size()); ++i) {
        if (objectives_->GetLevelObjectiveData(level, i).isClaimed) {
            continue;
        }
        GarageObjectiveWidget* widget = co_await pool_->Take();
        if (!self || widget == nullptr) {
            co_return;
        }
        // Closed, reopened or set up again while the card was made: this setup is over.
        if (generation != widgetsGeneration_) {
            pool_->Put(*widget);
            co_return;
        }
        // The card and its subscription are added without a suspension in between, so the two
        // lists have equal length whenever other code can run.
        objectiveWidgets_.emplace_back(widget);
        if (objectivesContent) {
            widget->transform()->SetParent(objectivesContent.Get(), false);
        }
        // A pooled card may come back with the scale its last use left it.
        widget->transform()->SetLocalScale(engine::Vector3::one);
        // The delay goes by objective index, not by the number of cards shown: index 3 waits 0.18
        // even if the first three are claimed and skipped.
        widget->Setup(level, i, static_cast<float>(i) * ANIMATION_DELAY_PER_OBJECTIVE);
        widgetSubscriptions_.push_back(widget->OnDisappearAnimationOver.Subscribe(
            [this](GarageObjectiveWidget& done) { OnWidgetDisappeared(done); }));
    }
}

// Takes one finished card out of both lists at the same index, so the remaining pairs still match,
// and returns it to the pool. The bar is refreshed even if the card is no longer listed.
void GarageDialog::OnWidgetDisappeared(GarageObjectiveWidget& widget) {
    RefreshProgress(false);
    for (std::size_t i = 0; i < objectiveWidgets_.size(); ++i) {
        if (objectiveWidgets_[i].Get() == &widget) {
            widget.OnDisappearAnimationOver.Unsubscribe(widgetSubscriptions_[i]);
            objectiveWidgets_.erase(objectiveWidgets_.begin() + static_cast<std::ptrdiff_t>(i));
            widgetSubscriptions_.erase(widgetSubscriptions_.begin() +
                                       static_cast<std::ptrdiff_t>(i));
            pool_->Put(widget);
            return;
        }
    }
}

void GarageDialog::OnEnable() {
    // Enabling can come before injection; there is nothing to show then.
    if (progressService_ == nullptr) {
        return;
    }
    Appear().Forget();
}

engine::Task<void> GarageDialog::Appear() {
    levelSubscription_.Clear();
    // Subscribed before the first suspension and before RefreshCarLevel at the end, so a level-up
    // announced from there on reaches CarLevelUpdated.
    levelSubscription_.Add(progressService_->OnCarLevelUpdated(),
                           [this](int level) { CarLevelUpdated(level); });
    displayedCarLevelIndex_ = progressService_->GetVehicleCurrentLevelIndex();
    RefreshCarLevelText(displayedCarLevelIndex_);
    RefreshProgress(true);
    const engine::Ref<GarageDialog> self(this);
    co_await SetupObjectiveWidgets();
    // The dialog may have been destroyed while the cards were being made, so no member may be
    // touched before this check.
    if (!self) {
        co_return;
    }
    RefreshNoUpgradesInfo();
    PlayClip(backgroundObjectsAnimationPlayer, backgoundObjectsLoopAnimationClip);
    PlayClip(vehicleAnimationPlayer, defaultOpenAnimationClip);
    // A level whose objectives were all claimed elsewhere rises now.
    RefreshCarLevel();
}

void GarageDialog::OnDisable() {
    levelSubscription_.Clear();
    // Besides returning the cards, this makes a setup still waiting for one stop when it resumes.
    ClearWidgets();
}

void GarageDialog::SetCloseInteractable(bool interactable) {
    if (closeButton) {
        closeButton->SetInteractable(interactable, false);
    }
}

// Keeps the old level on screen while the animations start, then swaps text, bar and cards
// together and opens the upgrade dialog. The close button is locked for that time and released as
// the last step.
void GarageDialog::CarLevelUpdated(int levelIndex) {
    SetCloseInteractable(false);
    PlayLevelUpAnimations();
    routines_->Delay(VISUALS_CHANGE_DELAY, [self = engine::Ref<GarageDialog>(this), levelIndex] {
        if (!self) {
            return;
        }
        self->RefreshCarLevelText(levelIndex);
        self->RefreshProgress(true);
        // Not awaited: the cards fill in over time, and the steps below do not depend on them.
        self->SetupObjectiveWidgets().Forget();
        self->RefreshNoUpgradesInfo();
        if (IUIManager* ui = self->GetUIManager()) {
            ui->OpenDialog<TruckUpgradeDialog>();
        }
        self->SetCloseInteractable(true);
    });
}

void GarageDialog::PlayLevelUpAnimations() {
    for (const auto& particles : particlesToPlayOnLevelUpgrade) {
        if (particles) {
            particles->Play();
        }
    }
    PlayClip(headerAnimationPlayer, uiHeaderAnimationClip);
    PlayClip(vehicleAnimationPlayer, vehicleLevelUpAnimationClip);
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().garageUpgradeLevel);
    }
    PlayClip(backgroundObjectsAnimationPlayer, backgoundObjectsAnimationClip);
    // Without a level-up clip the loop was not interrupted, so there is nothing to go back to.
    if (backgoundObjectsAnimationClip.clip.Get() == nullptr) {
        return;
    }
    // The background settles back into its loop once the level-up clip has played.
    routines_->Stop(backgroundLoopRoutine_);
    // The handle is kept so that another level-up can stop this timer; left running, it would
    // bring the loop back in the middle of the newer clip.
    backgroundLoopRoutine_ = routines_->Delay(
        backgoundObjectsAnimationClip.MaximumDuration(), [self = engine::Ref<GarageDialog>(this)] {
            if (self) {
                PlayClip(self->backgroundObjectsAnimationPlayer,
                         self->backgoundObjectsLoopAnimationClip);
            }
        });
}

void GarageDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    if (objectivesContent) {
        // Only the vertical offset is reset, so a scroll position from the last visit does not
        // carry over.
        const engine::Vector3 at = objectivesContent->LocalPosition();
        objectivesContent->SetLocalPosition({at.x, 0.0f, at.z});
    }
}

void GarageDialog::BeforeClose() {
    Dialog::BeforeClose();
    // The offer is tied to level index 1, shown as level 2, and is left alone if it has already
    // started.
    if (progressService_->GetVehicleCurrentLevelIndex() != 1 ||
        offers_->IsLimitedOfferStarted(GARAGE_OFFER)) {
        return;
    }
    // Closing again within the delay restarts the wait instead of scheduling the offer twice.
    routines_->Stop(offerRoutine_);
    // The callback captures the offer service and not the dialog, so the offer still comes if the
    // dialog is destroyed meanwhile. The service has to outlive the delay.
    offerRoutine_ =
        routines_->Delay(OFFER_DELAY, [offers = offers_] { offers->ShowOffer(GARAGE_OFFER); });
}

void GarageDialog::ScrollTo(GarageObjectiveWidget& widget) {
    engine::RectTransform* card = widget.GetRectTransform();
    if (card == nullptr || !scrollRect || !objectivesContent) {
        engine::log::Error("[GarageDialog] No objectives scroll view to bring objective " +
                           std::to_string(widget.ObjectiveIndex()) + " into view");
        return;
    }
    Extensions::ScrollToElementVertical(*card, *scrollRect, *objectivesContent, scrollCurve);
}

void GarageDialog::FocusOn(int objectiveIndex) {
    // Only cards present one frame later are searched; one that the setup adds after that is not
    // focused.
    routines_->SkipFrame([self = engine::Ref<GarageDialog>(this), objectiveIndex] {
        if (!self) {
            return;
        }
        for (const auto& widget : self->objectiveWidgets_) {
            if (widget && widget->ObjectiveIndex() == objectiveIndex) {
                self->ScrollTo(*widget);
                widget->PlayHighlightAnimation(HIGHLIGHT_DELAY);
                return;
            }
        }
    });
}

}  // namespace game
