/*
 * Builds a merge panel by hand, with its grid, its merge slots and both result widgets, and wires
 * it to the test services. The constructor binds the services, assembles the objects, injects them
 * and leaves the panel inactive until a test calls Setup. The helpers then work on that live
 * panel: Tap finds a grid slot through SlotOf and clicks it, Run steps the scene, and Shown and
 * MergeSlotIds turn the slots into lists of strings that are easy to compare.
 */
#include "tests/items/merge/MergeScreenFixture.h"

#include "assets/pools/GameObjectPool.h"
#include "config/records/IItemConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "items/equipment/EquipmentBonusViews.h"
#include "items/inventory/ItemGrid.h"
#include "items/merge/MergeAllItemPreview.h"
#include "items/merge/MergeGridSlot.h"
#include "items/merge/MergeSlot.h"
#include "items/merge/MergeStatsWidget.h"
#include "items/ui/FloatingItemPreview.h"
#include "items/ui/ItemPreview.h"
#include "persistence/records/ItemRecords.h"
#include "ui/core/Button.h"

namespace merge_test {

MergeScreenFixture::MergeScreenFixture() {
    rig.Bind(*child);
    child->Bind<IEquipmentFactory>().FromInstance(crafting.factory);
    child->Bind<IChallengesFacade>().FromInstance(crafting.challenges);
    child->Bind<IAnalyticsService>().FromInstance(crafting.analytics);
    child->Bind<engine::IDeviceActions>().FromInstance(device);
    child->Bind<ILocalizationService>().To<FillingLocalization>().FromInstance(texts);
    // The container is built after the last binding and before its instantiator is used for the
    // injection below.
    child->Build();
    // Held until the constructor returns, so the whole hierarchy is assembled, wired and injected
    // within its scope.
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& rect = scene.AddRect("MergePanel");
    panel = rect.gameObject()->AddComponent<MergePanel>();
    BuildGrid(rect);
    BuildSlots(rect);
    BuildResult(rect);
    BuildResultAll(rect);
    // The Build functions above created these widgets, so they have to run before the panel takes
    // the pointers.
    panel->mergeResultWidget = result;
    panel->mergeAllResultWidget = resultAll;
    panel->mergeButton = ButtonOn("Merge", rect);
    panel->mergeAllButton = ButtonOn("MergeAll", rect);
    panel->closeButton = ButtonOn("Close", rect);
    panel->headerText = TextOn("Header", rect);
    // The label gets a parent of its own because the panel raises that parent; the tests read the
    // label's height there.
    engine::RectTransform& holder = scene.AddRect("LabelHolder", &rect);
    panel->labelText = TextOn("Label", holder);
    panel->noEquipmentText = TextOn("NoEquipment", rect);
    engine::RectTransform& pool = scene.AddRect("Flying", &rect);
    panel->floatingItemPool = pool.gameObject()->AddComponent<GameObjectPool>();
    // The pool gets one inactive preview as its child, from which the pieces that fly to the merge
    // slots can come.
    engine::RectTransform& flying = scene.AddRect("FloatingItem", &pool);
    flying.gameObject()->AddComponent<FloatingItemPreview>();
    flying.gameObject()->SetActive(false);
    // Injection waits until the children and fields are in place, since it starts from this root
    // object.
    child->Instantiator().InjectGameObject(*rect.gameObject());
    rect.gameObject()->SetActive(false);
    // The subscription is kept in a member so that it lasts beyond the constructor. The counter
    // tells a real close from a tap that merely cancels the selection.
    closeCount_ = engine::ScopedSubscription(panel->OnClose, [this] { ++closes; });
}

MergeScreenFixture::~MergeScreenFixture() = default;

engine::Text* MergeScreenFixture::TextOn(const std::string& name, engine::RectTransform& parent) {
    return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
}

Button* MergeScreenFixture::ButtonOn(const std::string& name, engine::RectTransform& parent) {
    return scene.AddRect(name, &parent).gameObject()->AddComponent<Button>();
}

// Builds a complete preview under the parent: five images and a count text, each on a child of its
// own.
ItemPreview* MergeScreenFixture::PreviewOn(engine::RectTransform& parent, const std::string& name) {
    engine::RectTransform& rect = scene.AddRect(name, &parent);
    auto* preview = rect.gameObject()->AddComponent<ItemPreview>();
    // Pairs pointers to members with child names, so one loop fills all five image fields. Another
    // image field on ItemPreview would need its own pair here or stay unset.
    for (auto [field, part] :
         {std::pair{&ItemPreview::icon, "Icon"}, std::pair{&ItemPreview::background, "Background"},
          std::pair{&ItemPreview::disabledBackground, "Disabled"},
          std::pair{&ItemPreview::typeBackground, "TypeBackground"},
          std::pair{&ItemPreview::typeIcon, "TypeIcon"}}) {
        preview->*field = scene.AddRect(part, &rect).gameObject()->AddComponent<engine::Image>();
    }
    preview->countText = TextOn("Count", rect);
    return preview;
}

void MergeScreenFixture::BuildGrid(engine::RectTransform& parent) {
    engine::RectTransform& rect = scene.AddRect("Grid", &parent);
    panel->itemGrid = rect.gameObject()->AddComponent<ItemGrid>();
    // The slots are made in advance and inactive; Shown and SlotOf pass over them until the panel
    // fills and activates them.
    for (int i = 0; i < kGridSlots; ++i) {
        engine::RectTransform& slotRect = scene.AddRect("Slot", &rect);
        auto* slot = slotRect.gameObject()->AddComponent<MergeGridSlot>();
        slot->itemPreview = PreviewOn(slotRect);
        slot->lockIcon = scene.AddRect("Lock", &slotRect).gameObject();
        slot->selectedIcon = scene.AddRect("Selected", &slotRect).gameObject();
        slot->availableIcon = scene.AddRect("Available", &slotRect).gameObject();
        slotRect.gameObject()->SetActive(false);
    }
}

void MergeScreenFixture::BuildSlots(engine::RectTransform& parent) {
    // A merge slot carries two previews, one for the placed item and one for the placeholder shown
    // while the slot waits for a piece.
    const auto makeSlot = [&](const std::string& name) {
        engine::RectTransform& rect = scene.AddRect(name, &parent);
        auto* slot = rect.gameObject()->AddComponent<MergeSlot>();
        slot->itemPreview = PreviewOn(rect);
        slot->sillueteItemPreview = PreviewOn(rect, "Silhouette");
        return slot;
    };
    // Three slots fit a target and two ingredients, so MergeSlotIds returns three entries here.
    for (int i = 0; i < 3; ++i) {
        panel->mergeSlots.emplace_back(makeSlot("MergeSlot"));
    }
    // Built like the others but kept out of mergeSlots, so the expected result does not show up in
    // MergeSlotIds.
    panel->resultSlot = makeSlot("ResultSlot");
    const auto makeStats = [&](const std::string& name) {
        engine::RectTransform& rect = scene.AddRect(name, &parent);
        auto* stats = rect.gameObject()->AddComponent<MergeStatsWidget>();
        stats->headerText = TextOn("Header", rect);
        stats->oldValueText = TextOn("Old", rect);
        stats->newValueText = TextOn("New", rect);
        return stats;
    };
    panel->levelStats = makeStats("LevelStats");
    panel->combatStats = makeStats("CombatStats");
}

void MergeScreenFixture::BuildResult(engine::RectTransform& parent) {
    engine::RectTransform& rect = scene.AddRect("MergeResult", &parent);
    result = rect.gameObject()->AddComponent<MergeResultWidget>();
    result->closeButton = ButtonOn("Close", rect);
    // Unlike the panel's lines, these get no header of their own; the single header text is placed
    // on the stats block instead.
    const auto makeStats = [&](const std::string& name, engine::RectTransform& under) {
        engine::RectTransform& line = scene.AddRect(name, &under);
        auto* stats = line.gameObject()->AddComponent<MergeStatsWidget>();
        stats->oldValueText = TextOn("Old", line);
        stats->newValueText = TextOn("New", line);
        return stats;
    };
    // The blueprint and the stats block are separate because they end at positions of their own.
    // Both must exist before the calls below, which dereference them to place children.
    result->blueprint = &scene.AddRect("Blueprint", &rect);
    result->stats = &scene.AddRect("Stats", &rect);
    result->levelStats = makeStats("LevelStats", *result->stats.Get());
    result->combatStats = makeStats("CombatStats", *result->stats.Get());
    result->successText =
        scene.AddRect("Success", &rect).gameObject()->AddComponent<engine::CanvasGroup>();
    result->tapToContinue =
        scene.AddRect("TapToContinue", &rect).gameObject()->AddComponent<engine::CanvasGroup>();
    result->headerText = TextOn("Header", *result->stats.Get());
    engine::RectTransform& bonusParent = scene.AddRect("Bonus", &rect);
    // The bonus view sits on this same object, so switching the object off hides the view and its
    // text together.
    result->bonusParent = bonusParent.gameObject();
    auto* bonus = bonusParent.gameObject()->AddComponent<EquipmentBonusView>();
    bonus->infoText = TextOn("Info", bonusParent);
    result->bonus = bonus;
    // The three item previews hang under the blueprint, so they move along with it.
    result->resultItem = PreviewOn(*result->blueprint.Get(), "ResultItem");
    result->itemPreview_1 = PreviewOn(*result->blueprint.Get(), "Item1");
    result->itemPreview_2 = PreviewOn(*result->blueprint.Get(), "Item2");
    // Gives these animation steps a known length of 0.3 s. Tests that wait for a stage add up such
    // lengths, so a change here changes how long they have to run.
    for (AnimationArgs* args :
         {&result->item_1_RotateArgs, &result->item_2_RotateArgs, &result->item_1_MoveArgs,
          &result->item_2_MoveArgs, &result->item_solo_MoveArgs, &result->resultScaleArgs,
          &result->item_ShakeArgs, &result->panel_MoveArgs}) {
        args->time = 0.3F;
    }
    rect.gameObject()->SetActive(false);
}

void MergeScreenFixture::BuildResultAll(engine::RectTransform& parent) {
    engine::RectTransform& rect = scene.AddRect("MergeAllResult", &parent);
    resultAll = rect.gameObject()->AddComponent<MergeAllResultWidget>();
    resultAll->closeButton = ButtonOn("Close", rect);
    resultAll->closeBackgroundButton = ButtonOn("Background", rect);
    engine::RectTransform& holder = scene.AddRect("Holder", &rect);
    resultAll->holder = holder.gameObject();
    engine::RectTransform& gridRect = scene.AddRect("Grid", &holder);
    resultAll->itemGrid = gridRect.gameObject()->AddComponent<ItemGrid>();
    resultAll->gridLayout = gridRect.gameObject()->AddComponent<engine::GridLayoutGroup>();
    for (int i = 0; i < kGridSlots; ++i) {
        engine::RectTransform& slotRect = scene.AddRect("Slot", &gridRect);
        auto* slot = slotRect.gameObject()->AddComponent<InventoryGridSlot>();
        slot->itemPreview = PreviewOn(slotRect);
        slotRect.gameObject()->SetActive(false);
    }
    // Five previews match the most pieces that a batch scatters.
    for (int i = 0; i < 5; ++i) {
        engine::RectTransform& previewRect = scene.AddRect("Scattered", &rect);
        auto* preview = previewRect.gameObject()->AddComponent<MergeAllItemPreview>();
        preview->itemPreview = PreviewOn(previewRect);
        // The three parts of a scatter take equally long, so a preview moves, turns and scales
        // over the same 0.3 s.
        for (AnimationArgs* args :
             {&preview->moveArgs, &preview->rotateArgs, &preview->scaleArgs}) {
            args->time = 0.3F;
        }
        resultAll->itemPreviews.emplace_back(preview);
        previewRect.gameObject()->SetActive(false);
    }
    rect.gameObject()->SetActive(false);
}

// Lists what the grid shows, in slot order, so a test can compare the sorting directly.
std::vector<std::string> MergeScreenFixture::Shown() const {
    std::vector<std::string> shown;
    for (MergeGridSlot* slot : panel->GridSlots()) {
        // An inactive slot does not count even if it holds an item, and an active one without an
        // item has nothing to name.
        if (!slot->gameObject()->ActiveSelf() || slot->Item() == nullptr) {
            continue;
        }
        const IItem& item = *slot->Item();
        // Equipment is listed by its unique id, since several pieces can share a config; other
        // items, such as tokens, are listed by their config key.
        shown.push_back(dynamic_cast<const Equipment*>(&item) != nullptr
                            ? item.UniqueId()
                            : item.ItemConfig()->Key());
    }
    return shown;
}

MergeGridSlot& MergeScreenFixture::SlotOf(const std::string& idOrKey) const {
    for (MergeGridSlot* slot : panel->GridSlots()) {
        // The null check comes first because the id is read through the item. The match is on the
        // unique id alone, so finding a token by its key relies on the two being the same.
        if (slot->Item() != nullptr && slot->gameObject()->ActiveSelf() &&
            slot->Item()->UniqueId() == idOrKey) {
            return *slot;
        }
    }
    // Throwing ends the test with the id that was sought, where a reference to a missing slot
    // could not be returned at all.
    throw std::out_of_range("no grid slot shows " + idOrKey);
}

void MergeScreenFixture::Tap(const std::string& idOrKey) {
    SlotOf(idOrKey).ForceClick();
}

void MergeScreenFixture::Run(float seconds) {
    // The elapsed time is worked out from the frame number and not summed up, so rounding errors
    // do not pile up. It steps until the frames cover the time asked for: 0.25 s takes 15 frames,
    // and zero or less takes none.
    for (int frame = 0; frame * (1.0F / 60.0F) < seconds; ++frame) {
        scene.Step(1.0F / 60.0F);
    }
}

// Returns one entry for each merge slot, in slot order. An empty slot keeps its place as an empty
// string, so the position of a piece can be checked too, and its item is not read.
std::vector<std::string> MergeScreenFixture::MergeSlotIds() const {
    std::vector<std::string> ids;
    for (const auto& ref : panel->mergeSlots) {
        ids.push_back(ref.Get()->IsEmpty() ? "" : ref.Get()->Item()->UniqueId());
    }
    return ids;
}

}  // namespace merge_test
