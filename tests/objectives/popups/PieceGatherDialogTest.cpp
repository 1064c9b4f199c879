/*
 * Checks the dialog that shows a set of collected pieces, using the view templates and
 * configuration from the source tree with doubles for inventory, time, sounds and asset loading. A
 * gain raises the inventory's event, the dialog loads the matching view through Views, and one
 * stepped frame later the tests read the clip, pieces, counter, sounds and pause flag.
 * ShowCollectedPieces and ShowInnerDialog are also called directly, to look at a set without a
 * gain and to ask for a view that does not load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "config/ConfigsService.h"
#include "config/records/PieceGatherConfig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scenefile/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "objectives/popups/ConcretePiecesGatherWidget.h"
#include "objectives/popups/PieceGatherDialog.h"
#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"
#include "support/FakeTimeService.h"
#include "support/NoAssets.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

// The scene files' forms of the engine's UI pieces the views use, as the game registers them.
namespace engine {
// Goes through the getter and setter instead of a data member, so a parsed size is applied by
// SetSizeDelta.
static void Describe(Schema<RectTransform>& s) {
    s.Computed("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}
// Image and Text are described without any fields of their own; the views need the types to be
// known, and these tests read no parsed values from them.
static void Describe(Schema<Image>&) {}
static void Describe(Schema<Text>&) {}
}  // namespace engine

namespace {

using namespace game;

// Resources held by key; gaining one raises the inventory's event as the real one does.
class Pieces : public test_support::FakeInventory {
public:
    // Null for a key that was never gained or placed in `held`.
    Resource* GetResource(const std::string& key) override {
        auto found = held.find(key);
        return found != held.end() ? found->second.get() : nullptr;
    }
    // The first gain creates the resource at 0 and then adds 1, so one gain leaves 1. The amount
    // is raised before the event, so a listener already sees the new total: with 2 held it gets
    // the resource at 3 and a gain of 1.
    void Gain(const std::string& key) {
        auto& resource = held[key];
        if (resource == nullptr) {
            resource = std::make_shared<Resource>(key, 0);
        }
        resource->Add(1, "test");
        added.Raise(*resource, 1);
    }
    std::map<std::string, std::shared_ptr<Resource>> held;
};

// Keeps a flag and not a count, so one resume undoes any number of pauses. The durations are
// ignored and the callbacks are never called.
class PausingTime : public test_support::FakeTimeService {
public:
    void PauseGame(float, std::function<void()>) override { paused = true; }
    void ResumeGame(float, std::function<void()>) override { paused = false; }
    bool paused = false;
};

// Any clip the view names, by its address.
class AnyClip : public engine::IAssetResolver {
public:
    std::shared_ptr<const void> ResolveAsset(std::string_view key, std::type_index type) override {
        // Any other asset type resolves to null, so the key alone is not enough to get a clip.
        if (type != typeid(engine::AnimationClip)) {
            return nullptr;
        }
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->id = std::string(key);
        // One second is sixty of the fixture's frames.
        clip->length = 1.0F;
        return clip;
    }
};

// The shipped views, parsed with the types they use; other keys load nothing.
class Views : public test_support::NoAssets {
public:
    // The types have to be registered before the first ParseTemplate, which looks them up by these
    // names. A template that does not parse is reported as a failure in whichever test builds the
    // fixture.
    Views() {
        types.Register<engine::RectTransform>("RectTransform");
        types.Register<engine::Image>("Image");
        types.Register<engine::Text>("Text");
        types.Register<engine::AnimationPlayer>("AnimationPlayer");
        types.Register<Button>("Button");
        types.Register<ConcretePiecesGatherWidget>("ConcretePiecesGatherWidget");
        for (const char* name : {"PiecesAirportMapView", "PiecesAirportSuppliesView"}) {
            std::ifstream file(std::string(ASHCAMP_SOURCE_DIR) + "/data/templates/UI/" + name +
                               ".json");
            std::stringstream text;
            text << file.rdbuf();
            engine::TemplateParseResult parsed =
                engine::ParseTemplate(text.str(), name, {&types, &clips});
            EXPECT_TRUE(parsed.Ok()) << parsed.error;
            // Stored under the bare name, without folder or extension, which is the key
            // LoadUntypedAsync looks up.
            templates[name] = parsed.value;
        }
    }
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string,
                                                       engine::CancellationToken) override {
        // Stays empty when the key is unknown: the task still completes, and the caller has to
        // notice that it holds no object.
        engine::LoadedAsset asset;
        if (auto found = templates.find(key); found != templates.end()) {
            // LoadedAsset takes a non-const pointer, while the map keeps its templates const; the
            // cast bridges the two and copies nothing.
            asset.object = std::const_pointer_cast<engine::Template>(found->second);
            asset.type = typeid(engine::Template);
        }
        return engine::Task<engine::LoadedAsset>::FromResult(asset);
    }
    engine::TypeRegistry types;
    AnyClip clips;
    std::map<std::string, std::shared_ptr<const engine::Template>> templates;
};

class PieceGathering : public ::testing::Test {
protected:
    PieceGathering() : ui(scene.RootCanvas()) {
        // The configuration is loaded before the service is bound and the dialog is injected.
        configs.service.Load();
        provider = std::make_unique<InstantiatorProvider>(container.Instantiator());
        auto& c = container;
        c.Bind<IInventory>().To<Pieces>().FromInstance(inventory);
        c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        c.Bind<IAssets>().To<Views>().FromInstance(views);
        c.Bind<InstantiatorProvider>().FromInstance(*provider);
        c.Bind<ITimeService>().To<PausingTime>().FromInstance(time);
        c.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
        c.Build();
        sounds.events.suppliesOpen = "suppliesOpen";
        sounds.events.supplyCollected = "supplyCollected";
        // The guard lives until the constructor returns, so adding the dialog, setting its holder,
        // injecting it and registering it all happen under it.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("PieceGatherDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = rect.gameObject()->AddComponent<PieceGatherDialog>();
        dialog->innerWidgetHolder = &scene.AddRect("Holder", &rect);
        container.Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*dialog);
        // Starts closed, so a later IsActive() shows that the dialog opened itself.
        rect.gameObject()->SetActive(false);
    }
    // This body runs before the members are destroyed, so the scene's objects go while the
    // services they were injected with still exist. The scheduler is shared through Current(), so
    // it is reset to keep leftover tasks out of the next test.
    ~PieceGathering() override {
        test_support::DestroyAllObjects(scene.GetWorld());
        engine::TaskScheduler::Current().Reset();
    }

    // Dereferences without a check; tests assert that CurrentWidget() is not null first.
    ConcretePiecesGatherWidget& View() const { return *dialog->CurrentWidget(); }
    std::string PlayedClip() const {
        const engine::ClipTransition* clip = View().PlayedClip();
        return clip != nullptr ? clip->clip.Key() : "";
    }
    // One flag per piece in the view's order, true where the piece object is active.
    std::vector<bool> FoundPieces() const {
        std::vector<bool> found;
        for (const auto& piece : View().pieces) {
            found.push_back(piece->ActiveSelf());
        }
        return found;
    }
    void Frame() { test_support::StepWorld(scene.GetWorld(), 1.0F / 60.0F); }

    engine::LogCapture log;
    // Declared before `ui` and `container`, which are both built from it; members are constructed
    // in this order and destroyed in reverse.
    engine::UiTestScene scene;
    game::testing::FakeUiManager ui;
    config_test::ServiceRig configs;
    Pieces inventory;
    Views views;
    PausingTime time;
    game::testing::FakeSounds sounds;
    engine::DiContainer container{scene.GetWorld()};
    std::unique_ptr<InstantiatorProvider> provider;
    PieceGatherDialog* dialog = nullptr;
};

TEST_F(PieceGathering, EachNewMapPieceArrivesUntilTheSetIsFullThenTheViewRests) {
    struct Step {
        std::string clip;
        std::vector<bool> found;
        std::string counter;
    };
    // Row by row for 1, 2, 3 and 4 pieces held. The fourth gain finds no piece left to reveal, so
    // the rest clip plays, and the counter shows the plain total, "4/3", without capping it.
    const std::vector<Step> steps{{"Pieces_Piece1", {true, false, false}, "1/3"},
                                  {"Pieces_Piece2", {true, true, false}, "2/3"},
                                  {"Pieces_Piece3", {true, true, true}, "3/3"},
                                  {"Pieces_Rest", {true, true, true}, "4/3"}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i + 1));
        // Emptied each round so the sound counts below belong to this gain alone.
        sounds.played.clear();
        // Closes the dialog left open by the previous round, so each gain has to open and pause
        // again.
        dialog->Close();
        inventory.Gain("MapPiece");
        Frame();
        ASSERT_NE(dialog->CurrentWidget(), nullptr);
        EXPECT_TRUE(dialog->IsActive());
        EXPECT_TRUE(time.paused);
        EXPECT_EQ(PlayedClip(), steps[i].clip);
        EXPECT_EQ(FoundPieces(), steps[i].found);
        EXPECT_EQ(View().collectedAmountText->GetText(), steps[i].counter);
        EXPECT_EQ(sounds.Plays("supplyCollected"), i < 3 ? 1 : 0);
        EXPECT_EQ(sounds.Plays("suppliesOpen"), 1);
        for (std::size_t p = 0; p < View().pieces.size(); ++p) {
            // Each locked picture must be the opposite of its found piece, so exactly one of the
            // two is visible.
            EXPECT_NE(View().lockedPieces[p]->ActiveSelf(), steps[i].found[p]);
        }
    }
    View().closeButton->OnClick.Raise();
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(time.paused);
}

TEST_F(PieceGathering, LookingAtASetNeverAnimatesAndOtherResourcesOpenNothing) {
    inventory.Gain("Wood");
    Frame();
    EXPECT_EQ(dialog->CurrentWidget(), nullptr);
    EXPECT_FALSE(dialog->IsActive());

    // Put in place without Gain, so no event is raised and the dialog is opened by the direct call
    // alone. With 2 of 3 held, the first two pieces show, at rest and without the collecting
    // sound.
    inventory.held["MapPiece"] = std::make_shared<Resource>("MapPiece", 2);
    dialog->ShowCollectedPieces(*inventory.held["MapPiece"]);
    Frame();
    ASSERT_NE(dialog->CurrentWidget(), nullptr);
    EXPECT_EQ(PlayedClip(), "Pieces_Rest");
    EXPECT_EQ(FoundPieces(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(sounds.Plays("supplyCollected"), 0);
    EXPECT_EQ(sounds.Plays("suppliesOpen"), 1);
}

TEST_F(PieceGathering, AViewWithoutItsWidgetIsLoggedAndKeepsTheDialogAsItWas) {
    auto config = std::make_shared<PieceGatherConfig>();
    config->id = PieceGatherTypeId::AirportSupplies;
    // Views holds no template by this name, so the load completes with an empty asset. The dialog
    // must log it without opening or pausing the game.
    config->viewTemplate = "NoSuchView";
    dialog->ShowInnerDialog(config, true).Forget();
    Frame();
    EXPECT_TRUE(log.Contains("Widget for pieces gathering by id AirportSupplies is null"));
    EXPECT_EQ(dialog->CurrentWidget(), nullptr);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(time.paused);
}

}  // namespace
