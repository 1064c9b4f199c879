#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "persistence/records/ShopRequests.h"
#include "ui/core/Dialog.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class Button;
class CrateAllItems;
class CrateOpenButton;
class CrateView;
class IConfigsService;
class IItem;
class ILocalizationService;
class ISceneService;
class IShopCrateFactory;
class IShopManager;
class ItemPreview;

// Opens crates: the crate model bursts open, the items show one at a time (a tap hurries a
// reveal, three seconds without one moves on), then several items end on a grid of them all.
// A shop purchase ends on the open-again button, a reward on the tap-to-continue text. Every
// wait runs on real time, so the dialog works while the game is paused.
class CrateOpeningDialog final : public Dialog {
public:
    using Items = std::vector<std::shared_ptr<IItem>>;

    static constexpr float kRegularHold = 0.15F;
    static constexpr float kSpecialHold = 0.3F;
    static constexpr float kEndHold = 0.5F;
    static constexpr float kAutoSkip = 3.0F;
    static constexpr float kPunch = 0.2F;
    static constexpr float kContinueFade = 0.5F;

    engine::Ref<ItemPreview> itemPreview;
    engine::Ref<CrateAllItems> crateAllItems;
    engine::Ref<engine::GameObject> crateHolder;
    engine::Ref<engine::GameObject> crateOpening;
    engine::Ref<Button> nextButton;
    engine::Ref<Button> skipAllButton;
    engine::Ref<CrateOpenButton> openAgainButton;  // optional
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Text> itemQuality;
    engine::Ref<engine::Text> continueText;
    engine::Ref<engine::GameObject> buttonsHolder;
    std::vector<engine::Ref<engine::ParticleSystem>> openVfxs;
    std::vector<engine::Ref<engine::ParticleSystem>> gradeVfxs;
    // Seconds before the reveal, by item quality.
    std::vector<float> delay;

    static void Describe(engine::Schema<CrateOpeningDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCrates(IShopCrateFactory& shopCrateFactory, IConfigsService& configsService,
                         IShopManager& shopManager, ISceneService& sceneService,
                         ILocalizationService& localizationService);

    // Items of no known configuration are left out (logged).
    void Open(const CratePurchaseData& data, const Items& items);
    void Next();
    void SkipAllItems();

    bool IsShown() const { return isShown_; }
    bool IsEnded() const { return isEnded_; }
    CrateView* CurrentCrate() const { return currentCrate_.Get(); }
    // Items still to reveal.
    std::size_t Queued() const { return items_.size(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ResetView();
    void PlaceCrate();
    engine::Task<void> PlaceCrateAsync(int request);
    void PlayCrate(CrateView& crate);
    void ShowItem();
    void AnimateItem();
    void Reveal();
    void ForceSkip();
    void ShowAllItems(bool forced);
    void ShowEnd(bool forced);
    void ShowRevealed(bool value);
    void ActivateGradeVfx();
    void StopTweens();
    void DestroyCrate();
    bool HoldsSeveral() const { return allItems_.size() >= 2; }

    IShopCrateFactory* shopCrateFactory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IShopManager* shopManager_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    engine::SubscriptionBag subscriptions_;

    bool isShown_ = false;
    bool isEnded_ = false;
    bool endScreenShown_ = false;
    bool canBeSkipped_ = false;
    float skipTimelapsed_ = 0.0F;
    float autoSkipTimelapsed_ = 0.0F;
    engine::Ref<CrateView> currentCrate_;
    // Counts the model requests, so a model that arrives for an earlier opening is dropped;
    // taps wait while one loads.
    int crateRequest_ = 0;
    bool placingCrate_ = false;
    std::deque<std::shared_ptr<IItem>> items_;
    std::shared_ptr<IItem> item_;
    Items allItems_;
    std::vector<engine::Tween> tweenGroup_;
    engine::Sequence reveal_;
    engine::Tween continueFade_;
    CratePurchaseData data_;
};

}  // namespace game
