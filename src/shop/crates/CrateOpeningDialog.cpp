/*
 * Plays a crate opening from the purchase event to the end screen. Open resets the view, queues
 * the items and loads the crate model, whose animation calls ShowItem; each ShowItem takes one
 * item off the queue and runs its timed reveal. Next, from a tap or from the automatic advance in
 * Update, cuts the current step short or moves to the following one. Several items end in the grid
 * of all items, and ShowEnd finishes each path. The flags isShown_, isEnded_ and endScreenShown_
 * tell these stages apart, and crateRequest_ separates the current model load from outdated ones.
 */
#include "shop/crates/CrateOpeningDialog.h"

#include <algorithm>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/GradeVisuals.h"
#include "config/records/IItem.h"
#include "config/records/IItemConfig.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/scenes/ISceneService.h"
#include "items/ui/ItemPreview.h"
#include "shop/crates/CrateAllItems.h"
#include "shop/crates/CrateOpenButton.h"
#include "shop/crates/CrateView.h"
#include "shop/crates/IShopCrateFactory.h"
#include "ui/core/Button.h"

namespace game {

namespace {

// Accepts null, so an unset scene reference needs no check at the call.
void SetActive(engine::Component* component, bool value) {
    if (component != nullptr) {
        component->gameObject()->SetActive(value);
    }
}

void SetActive(engine::GameObject* object, bool value) {
    if (object != nullptr) {
        object->SetActive(value);
    }
}

// Colour is read back first so that only the alpha changes.
void SetAlpha(engine::Text& text, float alpha) {
    engine::Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

// The quality's number serves as the index into the effect and delay lists.
int QualityNumber(const IItem& item) {
    return static_cast<int>(item.Quality().quality);
}

}  // namespace

void CrateOpeningDialog::Describe(engine::Schema<CrateOpeningDialog>& s) {
    s.Field("itemPreview", &CrateOpeningDialog::itemPreview);
    s.Field("crateAllItems", &CrateOpeningDialog::crateAllItems);
    s.Field("crateHolder", &CrateOpeningDialog::crateHolder);
    s.Field("crateOpening", &CrateOpeningDialog::crateOpening);
    s.Field("nextButton", &CrateOpeningDialog::nextButton);
    s.Field("skipAllButton", &CrateOpeningDialog::skipAllButton);
    s.Field("openAgainButton", &CrateOpeningDialog::openAgainButton);
    s.Field("itemName", &CrateOpeningDialog::itemName);
    s.Field("itemQuality", &CrateOpeningDialog::itemQuality);
    s.Field("continueText", &CrateOpeningDialog::continueText);
    s.Field("buttonsHolder", &CrateOpeningDialog::buttonsHolder);
    s.Field("openVfxs", &CrateOpeningDialog::openVfxs);
    s.Field("gradeVfxs", &CrateOpeningDialog::gradeVfxs);
    s.Field("delay", &CrateOpeningDialog::delay);
    s.Field("closeButton", static_cast<engine::Ref<Button> CrateOpeningDialog::*>(
                               &CrateOpeningDialog::closeButton));
}

void CrateOpeningDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CrateOpeningDialog::ConstructCrates);
}

void CrateOpeningDialog::ConstructCrates(IShopCrateFactory& shopCrateFactory,
                                         IConfigsService& configsService, IShopManager& shopManager,
                                         ISceneService& sceneService,
                                         ILocalizationService& localizationService) {
    shopCrateFactory_ = &shopCrateFactory;
    configsService_ = &configsService;
    shopManager_ = &shopManager;
    sceneService_ = &sceneService;
    localizationService_ = &localizationService;
    // Comes last: the shop manager and the scene service are used without a null check there.
    Subscribe();
}

void CrateOpeningDialog::Subscribe() {
    // Makes a repeated call replace the handlers, so no purchase opens the dialog twice.
    subscriptions_.Clear();
    subscriptions_.Add(
        shopManager_->Crates().OnCratePurchased(),
        [this](const CratePurchaseData& data, const Items& items) { Open(data, items); });
    // A dialog left behind by a scene change no longer reacts.
    subscriptions_.Add(sceneService_->OnSceneChangeStarted(), [this] { Unsubscribe(); });
    if (Button* next = nextButton.Get()) {
        subscriptions_.Add(next->OnClick, [this] { Next(); });
    }
    if (Button* skipAll = skipAllButton.Get()) {
        subscriptions_.Add(skipAll->OnClick, [this] { SkipAllItems(); });
    }
}

void CrateOpeningDialog::Unsubscribe() {
    subscriptions_.Clear();
}

void CrateOpeningDialog::Open(const CratePurchaseData& data, const Items& items) {
    // The earlier opening is cleared before the new data goes in. Its crate, pending load and
    // reveal would otherwise act on the new items.
    DestroyCrate();
    ResetView();
    Dialog::Open();
    data_ = data;
    items_.clear();
    allItems_.clear();
    for (const std::shared_ptr<IItem>& item : items) {
        // ShowItem dereferences the item and its configuration, so entries lacking either are kept
        // out of both lists here.
        if (item == nullptr || item->ItemConfig() == nullptr) {
            engine::log::Error("[Crates] A crate item of no known configuration (" +
                               (item != nullptr ? item->UniqueId() : std::string("none")) +
                               ") is left out");
            continue;
        }
        // items_ is the queue that ShowItem empties; allItems_ stays whole for the grid.
        items_.push_back(item);
        allItems_.push_back(item);
    }
    PlaceCrate();
    // With a single item there is nothing to skip to.
    SetActive(skipAllButton.Get(), items_.size() > 1);
    if (CrateOpenButton* openAgain = openAgainButton.Get();
        openAgain != nullptr && data_.shopData) {
        openAgain->Setup(data_);
    }
}

// Puts each stage flag, tween and effect back to the start of an opening, so the dialog can be
// reused after being closed at any stage.
void CrateOpeningDialog::ResetView() {
    if (engine::Text* text = continueText.Get()) {
        continueFade_.Kill();
        SetAlpha(*text, 0.0F);
    }
    SetActive(crateAllItems.Get(), false);
    SetActive(crateOpening.Get(), true);
    isShown_ = false;
    isEnded_ = false;
    endScreenShown_ = false;
    canBeSkipped_ = false;
    // Before ShowRevealed, so no running punch changes the scales it resets.
    StopTweens();
    for (const auto* group : {&openVfxs, &gradeVfxs}) {
        for (const engine::Ref<engine::ParticleSystem>& vfx : *group) {
            SetActive(vfx.Get(), false);
        }
    }
    ShowRevealed(false);
    SetActive(buttonsHolder.Get(), false);
    SetActive(nextButton.Get(), true);
}

void CrateOpeningDialog::PlaceCrate() {
    // Blocks Next until the load has ended, as there is neither a crate nor an item to advance
    // yet.
    placingCrate_ = true;
    PlaceCrateAsync(++crateRequest_).Forget();
}

// Loads the model and then either plays it or falls back to the items alone. Until PlayCrate takes
// it, the model belongs to this task, which must destroy it if it is no longer wanted.
engine::Task<void> CrateOpeningDialog::PlaceCrateAsync(int request) {
    const engine::LifetimeWatch alive = Watch();
    CrateView* crate = nullptr;
    std::string failure = "has no crate view";
    if (shopCrateFactory_ != nullptr) {
        try {
            crate = co_await shopCrateFactory_->CreateCrate(data_.crateType);
        } catch (const std::exception& error) {
            // Kept as text so that a thrown error and an empty result share one log line below.
            failure = std::string("could not be loaded (") + error.what() + ")";
        }
    }
    // The lifetime is tested first because the other two conditions read the dialog itself. The
    // number settles overlapping loads: if load 3 is under way when the counter moves on to 4, the
    // model from load 3 is destroyed on arrival.
    if (alive.Expired() || request != crateRequest_ || !IsActive()) {
        if (crate != nullptr) {
            crate->gameObject()->Destroy();
        }
        co_return;
    }
    // Only the current request gets this far, so an outdated load cannot lift the block of a newer
    // one.
    placingCrate_ = false;
    if (crate == nullptr) {
        engine::log::Error("[Crates] Crate type " +
                           std::to_string(static_cast<int>(data_.crateType)) + " " + failure +
                           ": its items show without it");
        // Without a model there is no animation to call ShowItem, so it is called here and the
        // player still sees the items.
        ShowItem();
        co_return;
    }
    PlayCrate(*crate);
}

void CrateOpeningDialog::PlayCrate(CrateView& crate) {
    currentCrate_ = &crate;
    engine::Transform& placed = *crate.transform();
    if (engine::GameObject* holder = crateHolder.Get()) {
        // The local pose is set after the parent, so it is relative to the holder.
        placed.SetParent(holder->transform(), false);
    }
    placed.SetLocalPosition({0.0F, 0.0F, 0.0F});
    placed.SetLocalRotation(engine::Quaternion::identity);
    placed.SetLocalScale({1.0F, 1.0F, 1.0F});
    // The first item waits for the crate's own callback.
    crate.Play([this] { ShowItem(); });
}

// Takes the next item from the queue, fills in the preview and texts while they are hidden, and
// starts the reveal. With the queue already used up it does nothing.
void CrateOpeningDialog::ShowItem() {
    if (items_.empty()) {
        // A crate of nothing goes straight to its end screen.
        if (allItems_.empty() && !isEnded_) {
            isShown_ = true;
            ShowEnd(false);
        }
        return;
    }
    autoSkipTimelapsed_ = 0.0F;
    // Stops the timers in Update until this item's reveal is over.
    isShown_ = false;
    ShowRevealed(false);
    item_ = items_.front();
    items_.pop_front();
    if (ItemPreview* preview = itemPreview.Get()) {
        preview->Setup(*item_->ItemConfig(), item_->Quality(), 1, item_->Level(), false, false);
    }
    // Sets how long the item must stay before a tap may pass it; R grades have their own hold. The
    // countdown begins only once the item is shown.
    skipTimelapsed_ = item_->Quality().IsRGrade() ? kSpecialHold : kRegularHold;
    if (engine::Text* name = itemName.Get()) {
        name->SetText(localizationService_->GetLocalizedString(item_->ItemConfig()->Name()));
    }
    if (engine::Text* quality = itemQuality.Get()) {
        const auto database = configsService_->Database();
        const DecorationConfig* decoration =
            database != nullptr ? database->decorationConfig.Get() : nullptr;
        const GradeVisuals* visuals =
            decoration != nullptr ? decoration->GetGradeVisuals(item_->Quality()) : nullptr;
        // An empty text replaces the previous item's grade when no visuals are found.
        quality->SetText(visuals != nullptr ? visuals->GetColorGrade(*localizationService_)
                                            : std::string());
    }
    AnimateItem();
}

// Builds the timed reveal: a wait that depends on quality, then Reveal, then the length of the
// punch, and only then is the item marked as shown.
void CrateOpeningDialog::AnimateItem() {
    for (const auto* group : {&openVfxs, &gradeVfxs}) {
        for (const engine::Ref<engine::ParticleSystem>& vfx : *group) {
            SetActive(vfx.Get(), false);
        }
    }
    StopTweens();
    int index = QualityNumber(*item_);
    if (!openVfxs.empty()) {
        // Qualities beyond the list share its last effect, and the delay below uses the same
        // limited index. Quality 5 with 4 effects gives index 3 and delay[3], or no wait if the
        // delay list has only 3 entries.
        index = std::min(index, static_cast<int>(openVfxs.size()) - 1);
    }
    const float wait = index < static_cast<int>(delay.size()) ? delay[index] : 0.0F;
    // False when there are no opening effects, since the index was then left unlimited; the delay
    // still applies.
    if (index < static_cast<int>(openVfxs.size())) {
        if (engine::ParticleSystem* vfx = openVfxs[index].Get()) {
            vfx->gameObject()->SetActive(true);
            vfx->Restart();
        }
    }
    reveal_ = engine::TweenManager::Current().CreateSequence();
    reveal_.AppendInterval(wait)
        .AppendCallback([this] { Reveal(); })
        .AppendInterval(kPunch)
        .AppendCallback([this] {
            isShown_ = true;
            // A lone item goes directly to the end screen. With several, the next step is left to
            // Next, which also opens the grid after the last one.
            if (!HoldsSeveral()) {
                ShowEnd(false);
            }
        })
        .SetUpdate(true)
        .SetLink(Watch());
}

void CrateOpeningDialog::Reveal() {
    if (ItemPreview* preview = itemPreview.Get()) {
        if (auto* rect = preview->GetComponent<engine::RectTransform>()) {
            // Only the height is reset; the horizontal position is kept.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.0F});
        }
    }
    // Has to precede the punches, as it sets each scale back to 1.
    ShowRevealed(true);
    for (engine::Component* shown : {static_cast<engine::Component*>(itemPreview.Get()),
                                     static_cast<engine::Component*>(itemName.Get()),
                                     static_cast<engine::Component*>(itemQuality.Get())}) {
        if (shown != nullptr) {
            tweenGroup_.push_back(
                engine::DoPunchScale(*shown->transform(), {0.2F, 0.2F, 0.2F}, kPunch, 10, 1.0F)
                    .SetUpdate(true)
                    .SetLink(shown->transform()->Watch()));
        }
    }
    ActivateGradeVfx();
}

// Jumps to the state the reveal would have reached, without the punches. Next calls it only while
// items remain in the queue, so no end screen is due here.
void CrateOpeningDialog::ForceSkip() {
    StopTweens();
    for (const engine::Ref<engine::ParticleSystem>& vfx : openVfxs) {
        SetActive(vfx.Get(), false);
    }
    ShowRevealed(true);
    // An R grade still gets an opening effect when skipped, and it is the first in the list, not
    // the one chosen by quality.
    if (item_ != nullptr && item_->Quality().IsRGrade() && !openVfxs.empty()) {
        if (engine::ParticleSystem* vfx = openVfxs.front().Get()) {
            vfx->gameObject()->SetActive(true);
            vfx->Restart();
        }
    }
    ActivateGradeVfx();
    // The killed sequence would have set this. Without it Update would never count down the hold.
    isShown_ = true;
}

void CrateOpeningDialog::ActivateGradeVfx() {
    if (gradeVfxs.empty() || item_ == nullptr) {
        return;
    }
    // Higher qualities share the last effect: number 6 with 4 effects gives index 3.
    const int index = std::min(QualityNumber(*item_), static_cast<int>(gradeVfxs.size()) - 1);
    SetActive(gradeVfxs[index].Get(), true);
}

// Shows or hides the preview, name and quality together.
void CrateOpeningDialog::ShowRevealed(bool value) {
    for (engine::Component* shown : {static_cast<engine::Component*>(itemPreview.Get()),
                                     static_cast<engine::Component*>(itemName.Get()),
                                     static_cast<engine::Component*>(itemQuality.Get())}) {
        if (shown != nullptr) {
            shown->gameObject()->SetActive(value);
            // A cut-short punch leaves its target at rest.
            shown->transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
        }
    }
}

void CrateOpeningDialog::Update() {
    // Neither the hold nor the automatic advance counts while a reveal is still playing.
    if (!isShown_) {
        return;
    }
    // Unscaled time keeps both timers independent of the game's time scale.
    const float frame = engine::Time::UnscaledDeltaTime();
    skipTimelapsed_ -= frame;
    canBeSkipped_ = skipTimelapsed_ <= 0.0F;
    // The end screen still counts down its hold but never advances by itself.
    if (isEnded_) {
        return;
    }
    autoSkipTimelapsed_ += frame;
    if (autoSkipTimelapsed_ >= kAutoSkip) {
        // Reset before the call, so if Next finds the hold not over yet, a full interval passes
        // before the next try.
        autoSkipTimelapsed_ = 0.0F;
        Next();
    }
}

// One tap with a meaning that depends on the stage: finish the grid, close, skip the crate, finish
// a reveal or go on to the next item.
void CrateOpeningDialog::Next() {
    if (placingCrate_) {
        return;
    }
    if (isEnded_) {
        // The first tap at the end completes the grid and does not close the dialog. Skip marks
        // the grid, so later taps go to the branches below.
        if (crateAllItems.Get() != nullptr && !crateAllItems.Get()->IsSkipped() && HoldsSeveral()) {
            crateAllItems.Get()->Skip();
            // A skipped fill still reaches the end screen.
            if (!endScreenShown_) {
                ShowEnd(true);
            }
        } else if (canBeSkipped_) {
            Close();
        } else {
            // A tap that comes too early ends the hold: the next Update sees 0 and allows
            // skipping, and the tap after that closes.
            skipTimelapsed_ = 0.0F;
        }
        return;
    }
    CrateView* crate = currentCrate_.Get();
    // A missing crate counts as opened, so the items advance without a model.
    const bool opened = crate == nullptr || crate->IsOpened();
    if (items_.empty() && HoldsSeveral()) {
        ShowAllItems(false);
        // Set while the grid is still filling; endScreenShown_ follows only in ShowEnd. A tap in
        // between relies on that difference.
        isEnded_ = true;
    } else if (items_.empty() || !opened) {
        if (crate != nullptr) {
            crate->Skip();
        }
        // With the crate still closed this brings up the first item. When a lone item is already
        // out, the queue is empty and its running reveal leads to the end screen by itself.
        ShowItem();
    } else if (!isShown_) {
        ForceSkip();
    } else if (canBeSkipped_) {
        ShowItem();
        if (crate != nullptr) {
            crate->Shake();
        }
    }
}

// Before the end it jumps to the full grid; once the end is reached it closes the dialog. With the
// opening part hidden and no end reached, it only hides the button.
void CrateOpeningDialog::SkipAllItems() {
    SetActive(skipAllButton.Get(), false);
    const bool revealing = crateOpening.Get() != nullptr && crateOpening.Get()->ActiveSelf();
    if (revealing && !isEnded_) {
        skipTimelapsed_ = 2.0F;
        canBeSkipped_ = true;
        ShowAllItems(true);
        return;
    }
    if (!revealing && !isEnded_) {
        return;
    }
    Close();
}

void CrateOpeningDialog::ShowAllItems(bool forced) {
    if (!HoldsSeveral()) {
        return;
    }
    // A long hold while the grid fills; ShowEnd replaces it with the end screen's own.
    skipTimelapsed_ = 10.0F;
    SetActive(crateOpening.Get(), false);
    if (CrateAllItems* grid = crateAllItems.Get()) {
        // The forced flag also makes the fill instant, and then ShowEnd has already run when this
        // call returns. Otherwise it runs from the grid's sequence.
        grid->PopulateItems(
            allItems_, [this, forced] { ShowEnd(forced); }, forced);
    } else {
        // Without a grid the end screen follows at once.
        ShowEnd(forced);
    }
}

void CrateOpeningDialog::ShowEnd(bool forced) {
    // An unforced end is ignored while items are still queued; a forced one leaves them unshown.
    if (!forced && !items_.empty()) {
        return;
    }
    isEnded_ = true;
    endScreenShown_ = true;
    skipTimelapsed_ = kEndHold;
    SetActive(skipAllButton.Get(), false);
    // A crate with shop data ends with the buttons, and the tap area is hidden. Without it, the
    // tap area stays and the text below invites a tap.
    if (data_.shopData) {
        SetActive(buttonsHolder.Get(), true);
        SetActive(nextButton.Get(), false);
        return;
    }
    engine::Text* text = continueText.Get();
    if (text == nullptr) {
        return;
    }
    text->SetText(localizationService_->GetLocalizedString("TAP_TO_CONTINUE"));
    continueFade_.Kill();
    SetAlpha(*text, 0.0F);
    // After a skip the text is fully visible at once. Otherwise the fade waits for kContinueFade
    // and then lasts as long again, so it is complete after twice that time.
    if (forced) {
        SetAlpha(*text, 1.0F);
        return;
    }
    continueFade_ = engine::DoFade(*text, 1.0F, kContinueFade)
                        .SetDelay(kContinueFade)
                        .SetUpdate(true)
                        .SetLink(text->Watch());
}

// Killing the sequence also drops its pending callbacks, so a caller that still needs the item
// marked as shown must do that itself, as ForceSkip does.
void CrateOpeningDialog::StopTweens() {
    reveal_.Kill();
    for (engine::Tween& tween : tweenGroup_) {
        tween.Kill();
    }
    tweenGroup_.clear();
}

void CrateOpeningDialog::DestroyCrate() {
    // A model still loading is dropped when it arrives.
    ++crateRequest_;
    // Cleared here because the outdated load returns before it would clear the flag.
    placingCrate_ = false;
    if (CrateView* crate = currentCrate_.Get()) {
        crate->gameObject()->Destroy();
    }
    currentCrate_ = nullptr;
}

void CrateOpeningDialog::OnDisable() {
    Dialog::OnDisable();
    // Closing also invalidates a load under way, so no model turns up in a hidden dialog.
    DestroyCrate();
}

}  // namespace game
