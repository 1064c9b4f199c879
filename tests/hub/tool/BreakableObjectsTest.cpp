/*
 * Tests the lists of objects a harvest tool can break: the filter in the upgraded dialog shows
 * what the new level adds, and the tool info dialog shows all the level can break. Test entries
 * are turned into real templates by the engine's parser, so the cells read level, icon and loot as
 * they would from the map's own data. A fake world service answers with these entries and
 * remembers which map it was asked for. Tests open or set up a dialog and compare the active cells
 * of its pool, in order, with the expected sprite names and tags.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/records/DatabaseConfig.h"
#include "engine/di/DiContainer.h"
#include "engine/scenefile/Template.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/tool/BreakableObjectCell.h"
#include "hub/tool/BreakableObjectFilter.h"
#include "hub/tool/ToolInfoDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/NoWorldObjects.h"
#include "tests/hub/tool/ToolRig.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"
#include "world/services/IWorldObjectsService.h"
#include "world/services/WorldObjectsService.h"

namespace tool_test {
namespace {

// Short form of a map entry, which Entry turns into template text.
struct Breakable {
    std::string name;
    int level;
    std::string icon;                // none when empty
    // Names may repeat or be different names for one resource, which is how the tests check that a
    // cell shows a resource once.
    std::vector<std::string> drops;  // one stage per drop
};

// Any resource a drop names; the lists read the names from the template itself.
class AnyResource : public engine::IAssetResolver {
public:
    // The name is ignored and one shared, default-built config answers for all resources. Requests
    // for another type get null.
    std::shared_ptr<const void> ResolveAsset(std::string_view, std::type_index type) override {
        return type == typeid(ResourceConfig) ? resource_ : nullptr;
    }

private:
    std::shared_ptr<const ResourceConfig> resource_ = std::make_shared<ResourceConfig>();
};

// A map entry whose template carries a resource of that level and icon and its loot stages,
// parsed with the world's own types.
DestructibleData Entry(const Breakable& b) {
    // Templates keep pointers into the registry they were parsed with.
    static engine::TypeRegistry types;
    static AnyResource resources;
    // The registry is static and outlives the call, so the two types are registered the first time
    // and found on later calls.
    if (types.Find("ResourceBehaviour") == nullptr) {
        types.Register<ResourceBehaviour>("ResourceBehaviour");
        types.Register<ResourceLootDropBehaviour>("ResourceLootDropBehaviour");
    }
    std::string stages;
    for (const std::string& drop : b.drops) {
        // Builds one JSON stage per drop, with a comma before all but the first. A drop "Resource
        // Wood" becomes {"resourceDropInfo": [{"amount": 1, "resourceConfig": "Resource Wood"}]}.
        // Names are pasted in unescaped, so a quote or backslash in one would break the template.
        stages += std::string(stages.empty() ? "" : ",") +
                  R"({"resourceDropInfo": [{"amount": 1, "resourceConfig": ")" + drop + "\"}]}";
    }
    // An empty icon leaves the field out altogether instead of writing an empty string, which
    // gives the test for a missing icon its case.
    const std::string icon = b.icon.empty() ? "" : R"(, "objectIcon": ")" + b.icon + "\"";
    const engine::TemplateParseResult parsed = engine::ParseTemplate(
        R"({"objects": [{"name": ")" + b.name +
            R"(", "components": [{"type": "ResourceBehaviour", "fields": {"level": )" +
            std::to_string(b.level) + icon +
            R"(}}, {"type": "ResourceLootDropBehaviour", "fields": {"resourceDropStages": [)" +
            stages + "]}}]}]}",
        b.name + ".json", {&types, &resources});
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one. A failed parse is reported here and the function goes on.
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    DestructibleData data;
    data.name = b.name;
    // The reference gets the parsed template directly along with its name, so no asset file is
    // needed.
    data.destructiblePrefab = engine::AssetRef<engine::Template>(b.name, parsed.value);
    return data;
}

// The map's list as the world answers it, over the entries of the test.
class MapDestructibles : public test_support::NoWorldObjects {
public:
    // Gives the entries of exactly this level, while the method below gives those up to it. The
    // map is recorded but does not filter, since the entries belong to one map.
    std::vector<const DestructibleData*> GetLocationDestructiblesForLevel(MapType map,
                                                                          int level) override {
        asked.push_back(map);
        return DestructiblesOfLevel(entries, level);
    }
    std::vector<const DestructibleData*> GetLocationDestructibles(MapType map, int level) override {
        asked.push_back(map);
        return DestructiblesUpToLevel(entries, level);
    }
    std::vector<DestructibleData> entries;
    // In order of the calls to either method, so the last element is the map of the latest
    // request.
    std::vector<MapType> asked;
};

// Sprite names of a cell: its object, then each shown loot icon.
struct Shown {
    std::string object;
    std::vector<std::string> loot;
    // Stays false for cells that were built without a tag object.
    bool tagged = false;
    // Compares the loot in order too, so a cell with the right icons in the wrong slots does not
    // match.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print cells readably when a
// comparison fails.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.object << (shown.tagged ? " (new)" : "") << " drops";
    for (const std::string& loot : shown.loot) {
        *out << " " << loot;
    }
}

// A null image and an image without a sprite both give an empty string, so callers need no null
// checks.
std::string SpriteOf(const engine::Image* image) {
    return image != nullptr && image->GetSprite() != nullptr ? image->GetSprite()->name : "";
}

// The upgraded dialog's new-object filter and the tool info dialog over one map of the
// shipped database's resources, with pooled cells made as the scene would inject them.
class BreakableObjectsTest : public ToolRig {
protected:
    BreakableObjectsTest() {
        container.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
        container.Bind<ILightService>().To<game::testing::FakeLightService>().FromInstance(light);
        container.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(
            saves);
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs);
        container.Bind<IHarvestToolUpgrade>().To<HarvestToolUpgrade>().FromInstance(service);
        container.Bind<IWorldObjectsService>().To<MapDestructibles>().FromInstance(world);
        container.Bind<ILocalizationService>().To<FillingTexts>().FromInstance(texts);
        container.Bind<MapTypeProvider>().FromInstance(mapType);
        // The bindings are complete before Build, and the helpers below inject through the built
        // container.
        container.Build();
        mapType.SetMapType(MapType::AirportHub);
        // Tests refer to these by position, and each has a purpose. The two cars share level and
        // icon, so just one of them may be listed. No entry has level 3. The barrel names wood
        // twice, as "Resource Wood" and as "Wood", next to metal.
        world.entries = {
            Entry({"WoodPile", 1, "Icons/WoodPile", {"Resource Wood", "Resource Wood"}}),
            Entry({"ScrapCar", 2, "Icons/ScrapCar", {"Resource Metal"}}),
            Entry({"RustyCar", 2, "Icons/ScrapCar", {"Resource Wood"}}),
            Entry({"Barrel", 4, "Icons/Barrel", {"Resource Wood", "Resource Metal", "Wood"}}),
        };
    }

    // Three cells under a pool under the parent, injected.
    GameObjectPool& MakePool(engine::RectTransform& parent, bool withTags) {
        // Keeps the new objects dormant until their fields are set and they are injected. When
        // called from MakeInfoDialog or AddFilter, this scope lies within one they already hold.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& poolRect = scene.AddRect("Cells", &parent);
        for (int i = 0; i < 3; ++i) {
            engine::RectTransform& cellRect = scene.AddRect("Cell", &poolRect);
            auto* cell = cellRect.gameObject()->AddComponent<BreakableObjectCell>();
            auto image = [&](const std::string& name) {
                return scene.AddRect(name, &cellRect).gameObject()->AddComponent<engine::Image>();
            };
            cell->objectImage = image("Icon");
            cell->resourceIconFirst = image("Loot1");
            cell->resourceIconSecond = image("Loot2");
            cell->resourceIconThird = image("Loot3");
            // The tool info dialog uses tags and the filter does not, so cells are made both with
            // and without one.
            if (withTags) {
                engine::GameObject* tag = scene.AddRect("New", &cellRect).gameObject();
                tag->SetActive(false);
                cell->newTag = tag;
            }
            // Cells start inactive, so ShownCells leaves out those that no list has filled.
            cellRect.gameObject()->SetActive(false);
        }
        // Added after the cells, so they are already its children when the pool is injected.
        auto* pool = poolRect.gameObject()->AddComponent<GameObjectPool>();
        container.Instantiator().InjectGameObject(*poolRect.gameObject());
        return *pool;
    }

    ToolInfoDialog& MakeInfoDialog() {
        // Declared outside the block because the dormant scope has to end before the dialog is
        // registered, while the pointer is still needed afterwards.
        ToolInfoDialog* info = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect("ToolInfo");
            rect.gameObject()->AddComponent<engine::CanvasGroup>();
            info = rect.gameObject()->AddComponent<ToolInfoDialog>();
            info->levelText =
                scene.AddRect("Level", &rect).gameObject()->AddComponent<engine::Text>();
            info->damageText =
                scene.AddRect("Damage", &rect).gameObject()->AddComponent<engine::Text>();
            info->destructiblePool = &MakePool(rect, true);
            container.Instantiator().InjectGameObject(*rect.gameObject());
        }
        ui.Register(*info);
        // Left inactive, so opening it through the UI manager starts from a closed dialog.
        info->gameObject()->SetActive(false);
        return *info;
    }

    BreakableObjectFilter& AddFilter() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect =
            scene.AddRect("NewObjects", dialog->GetComponent<engine::RectTransform>());
        auto* filter = rect.gameObject()->AddComponent<BreakableObjectFilter>();
        filter->objectPool = &MakePool(rect, false);
        container.Instantiator().InjectGameObject(*rect.gameObject());
        // Hands the filter to the upgraded dialog, which then drives it. Tests can also call Setup
        // on it directly.
        dialog->newObjectFilter = filter;
        return *filter;
    }

    static std::vector<Shown> ShownCells(const GameObjectPool& pool) {
        std::vector<Shown> shown;
        const engine::Transform& parent = *pool.transform();
        // Walks the children in sibling order, so the result reflects the order on screen as well
        // as the content.
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const auto* cell =
                parent.GetChild(i)->gameObject()->GetComponent<BreakableObjectCell>();
            if (cell == nullptr || !cell->gameObject()->ActiveSelf()) {
                continue;
            }
            Shown entry{SpriteOf(cell->objectImage.Get()), {}, false};
            for (const auto* icon :
                 {&cell->resourceIconFirst, &cell->resourceIconSecond, &cell->resourceIconThird}) {
                // The sprite of an inactive icon is ignored, so one left over from an earlier use
                // of the cell does not count as shown loot.
                if ((*icon)->gameObject()->ActiveSelf()) {
                    entry.loot.push_back(SpriteOf(icon->Get()));
                }
            }
            // The first check covers cells from a pool without tags, which have no tag object.
            entry.tagged = cell->newTag && cell->newTag->ActiveSelf();
            shown.push_back(entry);
        }
        return shown;
    }

    // Returns a reference into the save record, so tests can both read the value and assign to it.
    int& LastChecked() { return saves.LoadData<GameSaveDataV2>()->lastWeaponLevelInfoChecked; }

    game::testing::FakeSounds sounds;
    game::testing::FakeLightService light;
    MapDestructibles world;
    MapTypeProvider mapType;
    // Declared last, so it is destroyed before the fakes it was given as instances.
    engine::DiContainer container{scene.GetWorld()};
};

const std::string kWood = "Sprites/Resources/Wood";
const std::string kMetal = "Sprites/Resources/Metal";

TEST_F(BreakableObjectsTest, TheUpgradedDialogListsOnlyWhatTheNewLevelBreaksOncePerLook) {
    Levels(6);
    SaveLevel(2);
    BreakableObjectFilter& filter = AddFilter();
    GameObjectPool& pool = *filter.objectPool;

    dialog->Setup(1, 2);
    ui.OpenDialog(*dialog, {});
    EXPECT_FALSE(filter.gameObject()->ActiveSelf()) << "hidden until the switch";
    // Stands for the moment in the upgrade animation when the dialog switches to the new level;
    // until then the filter stays hidden.
    events->OnUpgradeEvent();
    EXPECT_TRUE(filter.gameObject()->ActiveSelf());
    // Both cars are level 2 with the same icon. The first in the list is kept, so the loot is the
    // metal of ScrapCar and not the wood of RustyCar.
    EXPECT_EQ(ShownCells(pool), (std::vector<Shown>{{"Icons/ScrapCar", {kMetal}}}))
        << "the second car shows the same object";
    EXPECT_EQ(world.asked.back(), MapType::AirportHub);

    // Level 3 has no entry, so the filter hides itself instead of showing an empty list.
    filter.Setup(3, false);
    EXPECT_FALSE(filter.gameObject()->ActiveSelf()) << "level 3 breaks nothing new";
    filter.Setup(4, true);
    // Three drops but two icons, because "Resource Wood" and "Wood" lead to the same resource.
    EXPECT_EQ(ShownCells(pool), (std::vector<Shown>{{"Icons/Barrel", {kWood, kMetal}}}))
        << "loot resources are distinct, named by address or key";
    const auto* cell = pool.transform()->GetChild(0);
    // Checked before a frame runs, so the scale is still at its starting value.
    EXPECT_EQ(cell->LocalScale().x, 0.0F) << "an animated cell pops in from nothing";
}

TEST_F(BreakableObjectsTest, ToolInfoListsEverythingTheLevelBreaksAndTagsTheNewOnesOnce) {
    Levels(6);
    SaveLevel(4);
    // One below the saved level 4, so the level counts as not yet looked at and its objects get
    // the tag.
    LastChecked() = 3;
    texts.texts["LEVEL"] = "Level";
    ToolInfoDialog& info = MakeInfoDialog();
    GameObjectPool& pool = *info.destructiblePool;

    ui.OpenDialog(info, {});
    EXPECT_EQ(info.levelText->GetText(), "Level 4");
    EXPECT_EQ(info.damageText->GetText(), "40");
    // Going through the list in reverse meets RustyCar before ScrapCar, so here the shared icon
    // carries wood, where the upgraded dialog shows metal. The barrel has level 4, the current
    // one, and is the only one tagged.
    const std::vector<Shown> first = {{"Icons/Barrel", {kWood, kMetal}, true},
                                      {"Icons/ScrapCar", {kWood}, false},
                                      {"Icons/WoodPile", {kWood}, false}};
    EXPECT_EQ(ShownCells(pool), first) << "highest level first, equal levels in reverse";
    // Opening the dialog stores the current level as checked, which is why the second opening
    // below shows no tag.
    EXPECT_EQ(LastChecked(), 4);

    ui.CloseDialog(info, {});
    ui.OpenDialog(info, {});
    std::vector<Shown> again = first;
    again[0].tagged = false;
    EXPECT_EQ(ShownCells(pool), again) << "the tag shows on the first look only";
}

TEST_F(BreakableObjectsTest, ACellTagsAnObjectOfTheCurrentLevelUnseenSinceItsRise) {
    Levels(6);
    SaveLevel(4);
    ToolInfoDialog& info = MakeInfoDialog();
    auto& cell = *info.destructiblePool->Take<BreakableObjectCell>();
    struct Case {
        int lastChecked;
        std::size_t entry;
        bool allowed;
        bool tagged;
    };
    // The tool is at level 4. Entry 3, the barrel, has that level and is tagged when the last
    // checked level is 3, but not at 4 or 5. Entry 0 has level 1 and gets no tag, and the last
    // case shows that a caller can turn tagging off.
    for (const Case& c : {Case{3, 3, true, true}, Case{4, 3, true, false}, Case{5, 3, true, false},
                          Case{3, 0, true, false}, Case{3, 3, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.lastChecked << " " << c.entry << " " << c.allowed);
        // The same cell serves all cases, so the tag is cleared to keep one case's result from
        // passing as the next one's.
        cell.newTag->SetActive(false);
        LastChecked() = c.lastChecked;
        cell.Setup(world.entries[c.entry], c.allowed, 0, false);
        EXPECT_EQ(cell.newTag->ActiveSelf(), c.tagged);
    }
}

TEST_F(BreakableObjectsTest, ACellWithoutAnIconIsLoggedAndShowsNoObject) {
    Levels(6);
    ToolInfoDialog& info = MakeInfoDialog();
    auto& cell = *info.destructiblePool->Take<BreakableObjectCell>();
    // Fills the cell with an object that has an icon and loot first. The second Setup then has to
    // clear both, as a reused cell must not keep showing its former object.
    cell.Setup(world.entries[0], false, 0, false);
    const DestructibleData bare = Entry({"Bare", 1, "", {}});
    cell.Setup(bare, false, 0, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Icon is missing for prefab Bare"));
    // The cell stays active despite the logged error; just its object image and loot icons are
    // left empty.
    EXPECT_TRUE(cell.gameObject()->ActiveSelf());
    EXPECT_EQ(SpriteOf(cell.objectImage.Get()), "");
    EXPECT_FALSE(cell.resourceIconFirst->gameObject()->ActiveSelf()) << "nothing dropped";
}

}  // namespace
}  // namespace tool_test
