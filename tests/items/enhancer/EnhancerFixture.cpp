/*
 * Builds the dialog's object tree in a test scene, binds the fakes and the rig's services into a
 * container, and makes pooled widgets on demand. The constructor binds and builds the container
 * first, then installs the pool's maker, and lastly calls BuildDialog, which needs the container
 * to inject the finished tree. Pool requests are answered at once through the maker, or parked
 * while hold is set and answered by Release. The remaining functions are lookups that let tests
 * read widgets without null checks of their own.
 */
#include "tests/items/enhancer/EnhancerFixture.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "items/enhancer/TrinketBonusWidget.h"
#include "items/enhancer/TrinketsCostWidget.h"
#include "items/trinkets/TrinketTypes.h"
#include "ui/core/Button.h"

namespace enhancer_test {

ScenePool::Taken ScenePool::TakeByAddress(std::string path, const ComponentKind&,
                                          engine::CancellationToken) {
    // Noted before anything else, so taken counts requests, including those that are still parked
    // or that end in null.
    taken.push_back(path);
    if (!hold) {
        return Taken::FromResult(make(path));
    }
    // The source is shared between the parked entry and this call: the caller waits on its task,
    // and Release later completes it through the entry.
    auto source = std::make_shared<engine::TaskCompletionSource<engine::Component*>>();
    waiting_.push_back({path, source});
    return source->GetTask();
}

void ScenePool::PutComponent(engine::Component* item) {
    // A null item is noted as well, so a test can see that it was handed back. Real items are
    // hidden and stay in the scene, not destroyed.
    put.push_back(item);
    if (item != nullptr) {
        item->gameObject()->SetActive(false);
    }
}

void ScenePool::Release() {
    // Cleared first, so that code woken by a result below gets an immediate answer if it asks the
    // pool again.
    hold = false;
    // The loop works on a list of its own, since completing a source may run waiting code that
    // comes back to the pool and changes waiting_. The clear is there because a moved-from vector
    // has no promised content.
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    for (Waiting& entry : waiting) {
        entry.source->TrySetResult(make(entry.path));
    }
}

EnhancerFixture::EnhancerFixture() {
    // The bindings go into a child container, which takes the fakes and the rig's services by
    // instance. They are members of the fixture, so injected code and tests look at the same
    // objects.
    scope = container.CreateSubContainer();
    scope->Bind<ITrinketsServices>().FromInstance(rig.facade);
    scope->Bind<IConfigsService>().FromInstance(rig.configs.service);
    scope->Bind<IInventory>().FromInstance(rig.inventory);
    scope->Bind<IFeatureUnlocks>().FromInstance(unlocks);
    scope->Bind<ITimeService>().FromInstance(clock);
    scope->Bind<ISceneService>().FromInstance(sceneService);
    scope->Bind<IPlayerCalculatorFacade>().FromInstance(calculators);
    scope->Bind<IUiPool>().FromInstance(pool);
    scope->Build();
    rig.Start();
    // Picks the kind of widget from the path alone. Cost is tested before Bonus, so a path with
    // both words gives a cost cell, and a path with neither gives a guide row. The scene and the
    // container are reached through this, so the maker must not be called after the fixture is
    // gone.
    pool.make = [this](const std::string& path) -> engine::Component* {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(path);
        engine::Component* made = nullptr;
        if (path.find("Cost") != std::string::npos) {
            auto* cell = rect.gameObject()->AddComponent<TrinketsCostWidget>();
            cell->costText = Add<engine::Text>("CostText", &rect);
            made = cell;
        } else if (path.find("Bonus") != std::string::npos) {
            auto* row = rect.gameObject()->AddComponent<TrinketBonusWidget>();
            row->currentValueText = Add<engine::Text>("Current", &rect);
            row->nextValueText = Add<engine::Text>("Next", &rect);
            row->nextValueHolder = scene.AddRect("NextHolder", &rect).gameObject();
            made = row;
        } else {
            auto* row = rect.gameObject()->AddComponent<TrinketsGridWidget>();
            row->headerText = Add<engine::Text>("Header", &rect);
            // Each guide row gets one preview per trinket type, in the order of kTrinketTypes.
            // Tests rely on that order when they pick a preview by its index.
            for (TrinketType type : kTrinketTypes) {
                auto* preview = Add<TrinketsPreviewWidget>("Preview", &rect);
                engine::RectTransform* at = RectOf(*preview);
                preview->trinketType = type;
                preview->tintIcon = AddImage("Tint", at);
                preview->lockIcon = AddImage("Lock", at);
                preview->glowIcon = AddImage("Glow", at);
                for (int k = 0; k < 3; ++k) {
                    preview->stars.emplace_back(AddImage("Star", at));
                }
                row->previewWidgets.emplace_back(preview);
            }
            made = row;
        }
        // Injection comes after the fields are filled, so whatever it sets off in the widget finds
        // its texts and images in place.
        scope->Instantiator().InjectGameObject(*rect.gameObject());
        return made;
    };
    BuildDialog();
}

EnhancerFixture::~EnhancerFixture() {
    // The scheduler is reached through Current and not owned by the fixture, so a test must not
    // leave work behind in it. A destructor's body runs before the members are destroyed, so the
    // reset happens while the pool, rig and container still exist.
    engine::TaskScheduler::Current().Reset();
}

engine::RectTransform* EnhancerFixture::RectOf(engine::Component& component) const {
    // Gives null when the transform is of another kind. The parts here are made with AddRect, so
    // the cast succeeds for them.
    return dynamic_cast<engine::RectTransform*>(component.transform());
}

CharmsSlotsWidget* EnhancerFixture::AddCharmSlots(const std::string& name,
                                                  engine::RectTransform* parent) {
    auto* widget = Add<CharmsSlotsWidget>(name, parent);
    engine::RectTransform* at = RectOf(*widget);
    // A charm's place in the list is its index in the tests, 0 to 2. The same builder serves the
    // small row in each trinket slot and the large row on the charm page.
    for (int k = 0; k < 3; ++k) {
        auto* charm = Add<CharmWidget>("Charm" + std::to_string(k), at);
        engine::RectTransform* charmRect = RectOf(*charm);
        charm->icon = AddImage("Icon", charmRect);
        charm->background = AddImage("Background", charmRect);
        charm->smallBackground = AddImage("SmallBackground", charmRect);
        charm->selectedImage = AddImage("Selected", charmRect);
        charm->levelText = Add<engine::Text>("Level", charmRect);
        charm->button = Add<Button>("Tap", charmRect);
        widget->charmWidgets.emplace_back(charm);
    }
    return widget;
}

void EnhancerFixture::BuildDialog() {
    // Held until the function returns, so the whole tree is built, wired and injected while it is
    // in force.
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& root = scene.AddRect("EnhancerDialog");
    root.gameObject()->AddComponent<engine::CanvasGroup>();
    dialog = root.gameObject()->AddComponent<EnhancerDialog>();
    dialog->dialogType = DialogType::Fullscreen;

    tabs = Add<AnimatedTabs>("Tabs", &root);
    tabs->leftButton = Add<Button>("LeftTab", RectOf(*tabs));
    tabs->rightButton = Add<Button>("RightTab", RectOf(*tabs));
    tabs->rightLock = AddImage("RightLock", RectOf(*tabs));
    tabs->leftLock = AddImage("LeftLock", RectOf(*tabs));
    tabs->rightNotification = AddImage("RightDot", RectOf(*tabs));
    tabs->leftNotification = AddImage("LeftDot", RectOf(*tabs));
    dialog->animatedTabs = tabs;
    dialog->guideButton = Add<Button>("GuideButton", &root);

    trinketAnimations = root.gameObject()->AddComponent<TrinketsAnimations>();
    trinketAnimations->iconPreview = &scene.AddRect("IconPreview", &root);

    slots = Add<TrinketsSlotsWidget>("Slots", &root);
    engine::RectTransform* slotsRect = RectOf(*slots);
    slots->preview = AddImage("Preview", slotsRect);
    slots->icon = AddImage("Icon", slotsRect);
    // Each pass adds one entry to itemWidgets, expandTransforms and initialPositions, so the same
    // index means the same trinket in all three. Adding to one list alone would shift the others
    // against it.
    for (TrinketType type : kTrinketTypes) {
        auto* item = Add<TrinketItemWidget>(EnumText(type), slotsRect);
        engine::RectTransform* at = RectOf(*item);
        item->trinketType = type;
        item->itemIcon = AddImage("ItemIcon", at);
        item->backgroundImage = AddImage("Frame", at);
        item->button = Add<Button>("Tap", at);
        item->selectedIcon = AddImage("Selected", at);
        item->notification = AddImage("Dot", at);
        item->itemHolder = scene.AddRect("Holder", at).gameObject();
        for (int k = 0; k < 3; ++k) {
            item->stars.emplace_back(AddImage("Star", at));
        }
        item->charmSlots = AddCharmSlots("SmallCharms", at);
        slots->itemWidgets.emplace_back(item);
        slots->expandTransforms.emplace_back(&scene.AddRect("Expanded", slotsRect));
        slots->initialPositions.push_back(at->AnchoredPosition());
    }

    getMore = Add<TrinketsGetMoreWidget>("GetMore", &root);
    engine::RectTransform* getMoreRect = RectOf(*getMore);
    getMore->progressBar = Add<ProgressBar>("Bar", getMoreRect);
    getMore->progressText = Add<engine::Text>("Progress", getMoreRect);
    getMore->shopDescription = Add<engine::Text>("Shop", getMoreRect);
    getMore->challengesDescription = Add<engine::Text>("Challenges", getMoreRect);
    getMore->encountersDescription = Add<engine::Text>("Encounters", getMoreRect);
    // Each of the three buttons gets a parent rect of its own, so one can be hidden together with
    // its group without touching the others.
    getMore->shopButton = Add<Button>("ShopButton", &scene.AddRect("ShopGroup", getMoreRect));
    getMore->challengesButton =
        Add<Button>("ChallengesButton", &scene.AddRect("ChallengesGroup", getMoreRect));
    getMore->encountersButton =
        Add<Button>("EncountersButton", &scene.AddRect("EncountersGroup", getMoreRect));
    getMore->gameObject()->SetActive(false);

    // A generic lambda, because the trinket panel and the charm panel are different types with the
    // same field names. Both are given the same getMore widget and the same trinketAnimations, so
    // a change made through one panel is seen by the other.
    const auto panel = [&](auto* made, const std::string& name) {
        engine::RectTransform* at = RectOf(*made);
        made->headerText = Add<engine::Text>(name + "Header", at);
        made->maxLevelText = scene.AddRect("MaxLevel", at).gameObject();
        made->enhanceButton = Add<Button>("Enhance", at);
        made->costsHeader = scene.AddRect("CostsHeader", at).gameObject();
        made->bonusHolder = &scene.AddRect("Bonuses", at);
        made->costsHolder = &scene.AddRect("Costs", at);
        auto* power = Add<TrinketsCPWidget>("Power", at);
        power->currentValueText = Add<engine::Text>("Current", RectOf(*power));
        power->nextValueText = Add<engine::Text>("Next", RectOf(*power));
        power->nextValueHolder = scene.AddRect("NextHolder", RectOf(*power)).gameObject();
        made->trinketsCPWidget = power;
        made->getMoreWidget = getMore;
        made->animations = trinketAnimations;
        return made;
    };
    enhancementPage = Add<EnhancementPage>("EnhancementPage", &root);
    enhancementPage->slotsWidget = slots;
    enhancementPage->animations = trinketAnimations;
    // Tests ask the sound fake for this name when they count plays.
    enhancementPage->enhanceSound = "enhance";
    trinketPanel =
        panel(Add<EnhancementUpgradeWidget>("TrinketPanel", RectOf(*enhancementPage)), "Trinket");
    enhancementPage->upgradeWidget = trinketPanel;

    charmPage = Add<CharmPage>("CharmPage", &root);
    // Both pages point at the same slots widget, so a trinket chosen on one page is also the one
    // the other works with.
    charmPage->trinketSlots = slots;
    charmSlots = AddCharmSlots("Charms", RectOf(*charmPage));
    charmPage->charmSlots = charmSlots;
    charmPanel = panel(Add<CharmUpgradeWidget>("CharmPanel", RectOf(*charmPage)), "Charm");
    charmPage->upgradeWidget = charmPanel;
    // One animation object per charm slot. The test's list and the page's list are filled in step,
    // so charmAnimations[k] is the page's entry k.
    for (int k = 0; k < 3; ++k) {
        auto* played = Add<CharmsAnimations>("CharmAnimations", RectOf(*charmPage));
        charmAnimations.push_back(played);
        charmPage->animations.emplace_back(played);
    }
    charmPage->gameObject()->SetActive(false);

    guide = Add<TrinketsGuideWidget>("Guide", &root);
    guide->content = &scene.AddRect("Content", RectOf(*guide));
    guide->closeButton = Add<Button>("Close", RectOf(*guide));
    guide->gameObject()->SetActive(false);

    dialog->enhancementPage = enhancementPage;
    dialog->animations = trinketAnimations;
    dialog->charmPage = charmPage;
    // Runs when the tree is complete and the references between pages, panels and slots are set,
    // so injected parts do not meet an empty field.
    scope->Instantiator().InjectGameObject(*root.gameObject());
    ui.Register(*dialog);
    // The dialog starts hidden, so its opening in a test is a real change of state.
    root.gameObject()->SetActive(false);
}

void EnhancerFixture::OpenDialog() {
    dialog->Open();
    // Gives the tasks started by the opening a tenth of a second, so the widgets are filled when a
    // test reads them.
    scene.Run(0.1f);
}

TrinketItemWidget& EnhancerFixture::Slot(TrinketType type) const {
    if (TrinketItemWidget* item = slots->GetItemWidgetByType(type)) {
        return *item;
    }
    // A missing slot ends the test with the trinket's name in the message, where returning null
    // would crash later at the point of use.
    throw std::logic_error("no slot for " + EnumText(type));
}

bool EnhancerFixture::Shown(const engine::Component* part) {
    // Null counts as not shown. A check that something is hidden therefore also passes for a part
    // that was never wired.
    return part != nullptr && part->gameObject()->ActiveSelf();
}

std::string EnhancerFixture::TextOf(const engine::Ref<engine::Text>& text) {
    return text.Get() != nullptr ? text.Get()->GetText() : "";
}

}  // namespace enhancer_test
