/*
 * Builds the crate-opening dialog with its child objects in a test scene and supplies the data and
 * probes the tests use on it. The constructor binds the fixture's own factory, inventory and
 * analytics into a sub-container, creates the dialog through it, then adds the open-again button
 * and leaves the dialog hidden. Tests pass Reward or Bought data with Pieces to the dialog, step
 * the scene, press Tap and read the state back through the small query methods.
 */
#include "tests/shop/crates/CrateOpeningRig.h"

#include <exception>
#include <stdexcept>

#include "assets/pools/GameObjectPool.h"
#include "config/records/EquipmentConfigs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "items/ui/PoolableItemPreview.h"
#include "persistence/records/ItemRecords.h"
#include "shop/crates/CrateAllItems.h"
#include "shop/crates/CrateConfirmationWidget.h"
#include "shop/crates/CrateOpenButton.h"
#include "shop/crates/CrateOpeningDialog.h"
#include "shop/crates/CrateView.h"
#include "support/ClipOfLength.h"
#include "support/WorldFrames.h"
#include "ui/core/Button.h"

namespace game::crate_opening_test {

// Records the requested type before any outcome is chosen, so failed requests are listed too. With
// both switches set the failed load wins, as loadFails is tested first.
engine::Task<CrateView*> ClipCrateFactory::CreateCrate(CrateType type) {
    made.push_back(type);
    if (loadFails) {
        // The error travels inside the task instead of being thrown here, so the caller meets it
        // when it takes the result.
        return engine::Task<CrateView*>::FromException(
            std::make_exception_ptr(std::runtime_error("no crate template")));
    }
    if (!makesViews) {
        return engine::Task<CrateView*>::FromResult(nullptr);
    }
    auto* view = world_.CreateGameObject("Crate")->AddComponent<CrateView>();
    // The clip length is read when the crate is made, so a test has to change openSeconds before
    // it opens the dialog.
    view->openClip = test_support::ClipOfLength("open", openSeconds).clip;
    return engine::Task<CrateView*>::FromResult(view);
}

CrateOpeningTest::CrateOpeningTest() {
    // The bindings come before Build, and Build before Make, because the dialog and its button are
    // created with this container.
    crateScope->Bind<IShopCrateFactory>().To<ClipCrateFactory>().FromInstance(factory);
    crateScope->Bind<IInventory>().To<test_support::StockInventory>().FromInstance(shop.inventory);
    crateScope->Bind<IAnalyticsService>().To<RecordingAnalytics>().FromInstance(analytics);
    crateScope->Build();
    uiTexts.texts["TAP_TO_CONTINUE"] = "Tap to continue";
    sounds.events.crateItemPopulate = "crateItemPopulate";
    Make(
        "CrateOpeningDialog",
        [&](engine::GameObject& object) {
            object.AddComponent<engine::CanvasGroup>();
            dialog = object.AddComponent<CrateOpeningDialog>();
            dialog->crateHolder = Child(object, "CrateHolder");
            dialog->crateOpening = Child(object, "CrateOpening");
            dialog->nextButton = Child(object, "Next")->AddComponent<Button>();
            dialog->skipAllButton = Child(object, "SkipAll")->AddComponent<Button>();
            dialog->itemName = Child(object, "Name")->AddComponent<engine::Text>();
            dialog->itemQuality = Child(object, "Quality")->AddComponent<engine::Text>();
            dialog->continueText = Child(object, "Continue")->AddComponent<engine::Text>();
            engine::GameObject* grid = Child(object, "Grid");
            dialog->crateAllItems = grid->AddComponent<CrateAllItems>();
            engine::GameObject* pool = Child(*grid, "Pool");
            dialog->crateAllItems.Get()->itemPool = pool->AddComponent<GameObjectPool>();
            // Enough previews that the pool never copies one.
            for (int index = 0; index < 10; ++index) {
                // Ten previews match the largest opening in the dialog tests, Pieces(10). They
                // start inactive so that GridShown does not count them early.
                engine::GameObject* preview = Child(*pool, "Preview" + std::to_string(index));
                preview->AddComponent<PoolableItemPreview>();
                preview->SetActive(false);
            }
            for (const char* name : {"Open0", "Open1", "Open2"}) {
                dialog->openVfxs.emplace_back(
                    Child(object, name)->AddComponent<engine::ParticleSystem>());
            }
            for (const char* name : {"Grade0", "Grade1", "Grade2"}) {
                dialog->gradeVfxs.emplace_back(
                    Child(object, name)->AddComponent<engine::ParticleSystem>());
            }
            dialog->delay = {0.1F, 0.2F, 0.3F};
            engine::GameObject* buttons = Child(object, "Buttons");
            dialog->buttonsHolder = buttons;
        },
        nullptr, *crateScope);
    // Runs after Make because the button's parent is the holder assigned in the callback above. It
    // gets no confirmation step, unlike the buttons the tests make themselves.
    dialog->openAgainButton =
        &MakeOpenButton(dialog->buttonsHolder.Get()->GetComponent<engine::RectTransform>(), false);
    ui.Register(*dialog);
    // Starts hidden, so Open() is false until something opens the dialog.
    dialog->gameObject()->SetActive(false);
}

// Destroys the scene objects while the factory, analytics and container still exist, since members
// are destroyed only after this body ends.
CrateOpeningTest::~CrateOpeningTest() {
    test_support::DestroyAllObjects(scene.GetWorld());
}

CrateOpenButton& CrateOpeningTest::MakeOpenButton(engine::RectTransform* parent,
                                                  bool showConfirmation) {
    CrateOpenButton* button = nullptr;
    Make(
        "OpenAgain",
        [&](engine::GameObject& object) {
            button = object.AddComponent<CrateOpenButton>();
            button->showConfirmation = showConfirmation;
            button->priceText = Child(object, "Price")->AddComponent<engine::Text>();
            button->headerText = Child(object, "Header")->AddComponent<engine::Text>();
            button->headerText.Get()->SetText("OPEN_CRATES");
            engine::GameObject* panel = Child(object, "Confirmation");
            auto* confirmation = panel->AddComponent<CrateConfirmationWidget>();
            confirmation->countText = Child(*panel, "Count")->AddComponent<engine::Text>();
            confirmation->confirmButton = Child(*panel, "Confirm")->AddComponent<Button>();
            confirmation->cancelButton = Child(*panel, "Cancel")->AddComponent<Button>();
            // Hidden at first, so a test that finds the panel active knows the click showed it.
            panel->SetActive(false);
            button->confirmationWidget = confirmation;
        },
        parent, *crateScope);
    // Buttons made here all report into the same results list, including the dialog's own
    // open-again button.
    button->OnPurchase.Subscribe([this](PurchaseResult result) { results.push_back(result); });
    return *button;
}

std::shared_ptr<IItem> CrateOpeningTest::Piece(const std::string& id, ItemQuality quality) {
    auto piece = std::make_shared<Equipment>(id, "ScoutShirt", QualityGrade{quality, Grade::GradeI},
                                             true, 1);
    // The configuration carries the same Id as the piece. A piece whose configuration is unknown
    // is left out of the reveal, which the bad-crates test provokes with its own item.
    auto config = std::make_shared<EquipmentConfig>();
    config->Id = "ScoutShirt";
    config->name = "SCOUT_SHIRT";
    piece->SetConfig(config);
    return piece;
}

std::vector<std::shared_ptr<IItem>> CrateOpeningTest::Pieces(int count, ItemQuality quality) {
    std::vector<std::shared_ptr<IItem>> pieces;
    for (int index = 0; index < count; ++index) {
        pieces.push_back(Piece("piece" + std::to_string(index), quality));
    }
    return pieces;
}

// Leaves shopData unset, which is what sets a reward apart from a bought crate. The count stays 1
// even when a test passes ten pieces with it.
CratePurchaseData CrateOpeningTest::Reward() {
    CratePurchaseData data;
    data.crateType = CrateType::Better;
    data.count = 1;
    return data;
}

// The cost is for the whole purchase, not per crate: Bought(PaymentTypeId::HardCurrency, 300, 5)
// takes 300 gems and opens five crates.
CratePurchaseData CrateOpeningTest::Bought(PaymentTypeId payment, int cost, int count) {
    CratePurchaseData data;
    data.crateType = CrateType::Best;
    data.count = count;
    data.keyPrice = "currency_key_gold";
    PurchaseData paid;
    paid.purchaseGuid = "best_crates";
    paid.purchaseRegisterCount = count;
    paid.paymentTypeId = payment;
    paid.costAmount = cost;
    data.shopData = paid;
    return data;
}

bool CrateOpeningTest::Open() const {
    return dialog->gameObject()->ActiveSelf() && dialog->IsActive();
}

int CrateOpeningTest::GridShown() const {
    const CrateAllItems* grid = dialog->crateAllItems.Get();
    // A preview's own flag can stay on while the grid above it is hidden, so the grid's state in
    // the hierarchy is checked first.
    if (!grid->gameObject()->ActiveInHierarchy()) {
        return 0;
    }
    int shown = 0;
    for (const auto& preview : grid->Shown()) {
        // The conditional covers the whole && test, so a preview adds 1 only if it still exists
        // and is active.
        shown += preview.Get() != nullptr && preview.Get()->gameObject()->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

float CrateOpeningTest::ContinueAlpha() const {
    return dialog->continueText.Get()->GetColor().a;
}

std::string CrateOpeningTest::ContinueText() const {
    return dialog->continueText.Get()->GetText();
}

// Needs the holder visible and the next button hidden, because a reward's end screen keeps the
// next button for the closing tap.
bool CrateOpeningTest::EndButtonsShown() const {
    return dialog->buttonsHolder.Get()->ActiveSelf() &&
           !dialog->nextButton.Get()->gameObject()->ActiveSelf();
}

bool CrateOpeningTest::SkipAllShown() const {
    return dialog->skipAllButton.Get()->gameObject()->ActiveSelf();
}

// One button serves every tap; the dialog's current stage decides whether it skips the opening,
// completes a reveal, moves on or closes.
void CrateOpeningTest::Tap() {
    dialog->nextButton.Get()->ForceClick();
}

}  // namespace game::crate_opening_test
