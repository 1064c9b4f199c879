/*
 * Checks the shipped scene and template files against the component types registered for them. One
 * test collects every type the files name and compares it in both directions with two lists of
 * known exceptions, so neither a forgotten component nor an outdated exception passes. The other
 * tests search the parsed node trees for particular objects, and for links between components on
 * the HUD buttons, the coming-soon dialog and the settings screens. Each test registers the game's
 * types before it loads a file, because the parsed components point to their registered type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/JsonValue.h"
#include "engine/schema/TypeRegistry.h"
#include "flow/composition/GameSession.h"
#include "foundation/utils/DebugToolsBuild.h"

// Every component type a scene file may name is named by a shipped scene or template, so what
// is built reaches the player; those that are not wait for what is named beside them.
namespace game {
namespace {

// Points into the source tree, so the tests read the data files as they lie there. The macro has
// to be defined by the build.
const std::filesystem::path kData = std::filesystem::path(ASHCAMP_SOURCE_DIR) / "data";

// Why a component is not placed yet.
constexpr std::string_view kTradeSkips =
    "a second way to skip a running trade: the trader offer's skip button opens the paid skip "
    "dialog, as that widget's own behaviour, with the same ad and gems keys and speed-up tickets "
    "besides, whose gem skips are its own widgets; the trader's and the train's offers share "
    "that widget, so the popup would offer the same skip twice";
// The reasons are for the reader: the test compares names only, so whoever changes the scenes has
// to keep these texts true. Some are shared by several names in the lists below.
constexpr std::string_view kCourierCards =
    "the courier cards' common base: templates place its resource-converter and producer kinds";
constexpr std::string_view kNpcKinds =
    "the encounters' common base: scenes place its expedition or hub kind";
constexpr std::string_view kSceneKinds =
    "the scene roots' common base: every shipped scene names its own kind";
constexpr std::string_view kNestedLists =
    "a scroll rect that hands its cross-axis drags to the scroll areas around it, and no shipped "
    "scroll area sits inside another (the skins battle-pass page turns its pages by buttons and "
    "dots)";
constexpr std::string_view kHorizontalLists =
    "the content of a horizontal recycling list, and the one shipped recycling list, the skins "
    "battle-pass page, runs vertically; the shipped carousels (the boss difficulties, the piggy "
    "banks) are snap scroll views that lay out their own cards";
constexpr std::string_view kSnappedLists =
    "eases a recycling list onto its nearest row, and the one shipped recycling list, the skins "
    "battle-pass page, rests where its scroll to a level puts it, 100 units above that level's "
    "row, which a snap onto the row would undo";
constexpr std::string_view kCinematicSteps =
    "a zone that plays a cinematic while a step is current, again each time it ends while the "
    "player stays inside: every shipped cinematic has its own starter (the garage door's step, "
    "the bunker's entrance, the workshop gate's fall, the lookout's popup, whose tour a camp step "
    "asks for), which a zone would repeat, and no camp step is a passage to watch";
constexpr std::string_view kNpcMovers =
    "the NPC movers' common base: scenes place its mechanic (the garage door's) or machinist "
    "kind";
constexpr std::string_view kPanelEntries =
    "the HUD panels' entries' common base: every shipped entry names its own kind (the feature, "
    "offer and travel buttons)";
constexpr std::string_view kTriggerKinds =
    "the trigger volumes' common base, reacting to layer 0 only: scenes place its player, enemy, "
    "teleport and proximity kinds, and no scene field takes a bare one";
// Holds only as long as scene files bind no events. kSceneEventsOnly rests on the same limit, so
// both need another look if scenes ever learn to bind them.
constexpr std::string_view kShownByNone =
    "a fade that starts hidden and shows only when code calls its show (no scene field can, and "
    "scene files bind no events), and no screen's behaviour calls its show or hide, so a placed "
    "one would only hide its element";
constexpr std::string_view kUniqueItemRequirements =
    "the button whose unique items the scene names, beside a requirement for them: the shipped "
    "ones are the truck's level 3 (its garage card leads to the gold bracelet's level with its "
    "own expedition button) and the card reader's repair (its dialog carries the repairable "
    "kind, which takes the items from the dialog's rows), so a second one beside either would "
    "offer the same trip twice";
constexpr std::string_view kSecondaryCameras =
    "it keeps a secondary camera off during cinematics and full-screen dialogs: the one shipped "
    "camera that renders on beside the game camera, the scavengers' tent preview, is seen only "
    "inside the scavengers' full-screen dialog, so it would be off exactly while it is seen; the "
    "map's top-down camera renders once when asked, each cinematic camera is active only in its "
    "cinematic, and the game camera sits on the rig every cinematic deactivates";
constexpr std::string_view kRescuedNpcs =
    "shows a rescued NPC in a hub; the one NPC a shipped expedition rescues, the scavenger, is "
    "shown in the camp by the scavengers' bike sequence (hidden before his rescue, seated or "
    "away on a run after it), and his place's hint offers his rescue, which this would repeat";
constexpr std::string_view kActivatorObjectives =
    "the one shipped object-activator popup, the yard gate, keeps its opened state with its own "
    "checkpoint; no shipped popup is finished by an objective";
constexpr std::string_view kStagedFlights =
    "a staged burst of flying icons that a widget plays from code, and no screen's behaviour "
    "plays one: the HUD's, the converters', the garage's and the scavengers' bursts fly through "
    "the currency and sprite flights their owners start";
constexpr std::string_view kPoolMarker =
    "a run-time marker: the keyed pools add it to each copy they make by address, and a copy "
    "placed by a scene file belongs to no pool";
constexpr std::string_view kHubAnimationKinds =
    "the hub NPCs' walk to their working place: the camp's working NPCs walk by their own kinds, "
    "the mechanic with the wrench, the machinist with the train, the enhancer by his script; the "
    "merchant, whose table is the other repaired building, is animated by his own idle, help and "
    "cheer clips, which a walking cycle on the same figure would fight";
constexpr std::string_view kProducers =
    "the legacy producers of the camp's oil extractor and gas refinery, which the camp ships as "
    "converters: every start empties the producers' list (moving the two buildings' batches into "
    "the converters' records), so a placed producer would make the camp's crude oil and gas twice";
// Stands for three entries, the gas, oil and small dialogs. It depends on kProducers: if a
// producer were placed, its trigger could open these dialogs and this reason would fall with the
// other.
constexpr std::string_view kProducerDialogs =
    "a legacy producer's dialog, made or opened only by the producer's `ProduceUiTrigger` (so no "
    "\"Prefabs/UI/SmallProduceDialog\" template ships); the camp's oil extractor and gas "
    "refinery show their converters' widgets instead";
constexpr std::string_view kTrainRepair =
    "the broken train: the camp's train stands whole and trades from the start, and no shipped "
    "step of the camp asks for the train to be fixed or its gates opened";
constexpr std::string_view kMachinistWalk =
    "sends a walking hub NPC to work once a building is claimed: the camp's machinist is the "
    "train's figure, no walking NPC, who steps out at the train door and walks to his place each "
    "time the train arrives, his hint already waiting for the bunker generator's claim; the "
    "camp's one working NPC, the mechanic, is sent by the garage door";
// Shared by the enter and the exit entry. Each is checked by its own name, so placing one end
// takes only that entry off the list.
constexpr std::string_view kOneWayTeleports =
    "the one-way teleport of the zones that start outside their main combat area (the shopping "
    "mall, the museum), whose level chunks do not ship yet (the mall ships only its arena)";
constexpr std::string_view kFloatingTextKinds =
    "the floating texts' common base: scenes place its damage, currency and pulse kinds";
constexpr std::string_view kTimerKinds =
    "the HUD countdowns' common base: the HUD places its speed, damage and double-damage kinds";
constexpr std::string_view kCharacterBodies =
    "the dressed figures' common base: templates place its equipment-preview and race-bot kinds";
constexpr std::string_view kCinematicScenery =
    "a switch at a shot's end that a load forgets: the garage door's end state is kept by the "
    "door objective's reactions (which also hold after a load), the broken workshop gate keeps "
    "its own saved state, the lookout's tour changes nothing, the tutorial gates and the drives' "
    "cinematics end in a scene load, and the first weapon's ends in its fight";
constexpr std::string_view kCinematicLoads =
    "the shipped cinematics that end in a scene load load it themselves (the tutorial gates, the "
    "drives' car cinematics), and the camp's shots (the garage door, the bunker, the workshop "
    "gate, the lookout's tour) hand the camp back; leaving the camp is the map's drive";
// Shared by three entries: the cinematics trigger, the music and the single animation action.
constexpr std::string_view kSceneEventsOnly =
    "its one operation is for events bound in a scene, and scene files bind no events: no game "
    "code calls it";

// The makers' tools exist only in builds with the debug tools.
#if ASHCAMP_DEBUG_TOOLS
constexpr std::string_view kMakersTools =
    "a makers' tool for tools builds (the debug panel places it there); no shipped scene holds it";
// Kept apart from the main list because an entry must name a registered type. In a build without
// the tools these names would not be among the unplaced ones, and the test would ask for their
// removal.
const std::map<std::string_view, std::string_view> kToolsNotPlaced = {
    {"CreateDebugSaveDialog",
     "the saves page hides its create button (presets are authored, not made on a device), so "
     "nothing opens the dialog"},
    {"DebugErrorHandler", kMakersTools},
    {"DebugFoldout",
     "the base of the combat page's two foldouts (booster bonuses, item stats), which are placed"},
    {"DebugSpawnEnemyButton",
     "no page of the panel asks for a spawn-enemy control; the combat page sets the level and "
     "kills, and the yard spawns its own"},
    {"MultipleAnimationClipTextureBaker",
     "the crowd baker reads it from the template a maker gives ashcamp-tools bake-crowd"},
    {"NoteComponent", "a maker's note for the editor; the shipped scenes carry none"},
};
#else
// Empty but still declared, so the test can go through both lists in either kind of build without
// a condition of its own.
const std::map<std::string_view, std::string_view> kToolsNotPlaced = {};
#endif

// Registered for scene files, named by no shipped file, and why.
const std::map<std::string_view, std::string_view> kNotPlacedYet = {
    {"CaptiveNpcEncounter", kNpcKinds},
    {"CharacterVisuals", kCharacterBodies},
    {"CinematicsTrigger", kSceneEventsOnly},
    {"CollisionTrigger", kTriggerKinds},
    {"CourierConverterWidget", kCourierCards},
    {"DisableCameraLogic", kSecondaryCameras},
    {"ExpandableElementButton", kPanelEntries},
    {"ExpandableInternetButton", kPanelEntries},
    {"ExpeditionOneWayTeleportEnter", kOneWayTeleports},
    {"ExpeditionOneWayTeleportExit", kOneWayTeleports},
    {"ExpeditionUniqueItemButtonWidget", kUniqueItemRequirements},
    {"FloatingTextInfo", kFloatingTextKinds},
    {"GasProduceDialog", kProducerDialogs},
    {"HidableUi", kShownByNone},
    {"LoadSceneAfterCinematic", kCinematicLoads},
    {"MilitaryEncounterSpawner",
     "inert by its design (every callback does nothing; it only carries settings), and no scene "
     "names a military encounter"},
    {"MoveMachinistOnAssemble", kMachinistWalk},
    {"MoveNpcOnAssemble", kNpcMovers},
    {"MovieStudioBossIntroduction",
     "the movie studio's boss arena introduction, and the movie-studio zone ships no zone or boss "
     "level configuration, no arena template and no configuration of its boss enemy (the shipped "
     "bosses are the hotel's, the shopping mall's and the train's)"},
    {"Music", kSceneEventsOnly},
    {"NestableScrollRect", kNestedLists},
    {"NpcAreaTrigger", kRescuedNpcs},
    {"NpcHubAnimations", kHubAnimationKinds},
    {"NpcSequenceElement",
     "the script steps' common base: the camp's enhancer script places its own kind"},
    {"ObjectsActivatorStateHandler", kActivatorObjectives},
    {"OilProduceDialog", kProducerDialogs},
    {"PlaySingleAnimationAction", kSceneEventsOnly},
    {"Poolable", kPoolMarker},
    {"Produce", kProducers},
    {"ProduceUiTrigger", kProducers},
    {"RescueNpcWidget",
     "it sends the player to a missing NPC's expedition level; the one NPC the camp misses, the "
     "scavenger, is reached by the tap on his rescue objective in the panel and, at the "
     "scavengers' place, by his hint's go-to-expedition button (or its missing-friend bubble "
     "while expeditions are locked), which this would repeat"},
    {"Scene", kSceneKinds},
    {"ScrollHorizontalContent", kHorizontalLists},
    {"ShopButtonReward",
     "the base of the daily shop's free-then-ad claim (`ShopButtonRewardSoft`, placed); no shop "
     "group sells through a plain one"},
    {"ShopDialogGroupWidget",
     "the shop groups' common base: every group of the shop's pages names its own kind"},
    {"ShowCinematicOnObjective", kCinematicSteps},
    {"SimpleSnapModule", kSnappedLists},
    {"SkipToolUpgradeWithGemsButton",
     "nothing shows it: a running tool upgrade is skipped from its progress panel through the "
     "paid skip dialog, and a resource the upgrade lacks is bought through the tool dialog's "
     "get-more button and the paid get-resource dialog"},
    {"SkipTradePopup", kTradeSkips},
    {"SkipWithGemsButton", kTradeSkips},
    {"SmallProduceDialog", kProducerDialogs},
    {"SpawnEnemiesOnObjectiveCompleted",
     "it has no effect (its spawn step is empty), so no placement would show"},
    {"SwitchObjectsStateOnCinematicEnd", kCinematicScenery},
    {"TimerWidget", kTimerKinds},
    {"TrainRepairableBehaviour", kTrainRepair},
    {"UISpriteFlightSequence", kStagedFlights},
};

// Adds the types of a node and of everything below it to `types`; a type met twice counts once. It
// does not step into a placed template through `instanceOf`, as FindNode does, because
// ShippedComponentTypes reads every template in the catalog by itself.
void CollectTypes(const engine::NodeSpec& node, std::set<std::string>& types) {
    for (const engine::ComponentSpec& component : node.components) {
        types.insert(component.type->name);
    }
    for (const engine::NodeSpec& child : node.children) {
        CollectTypes(child, types);
    }
}

// Uses EXPECT since a function that returns a value cannot use ASSERT. A file that does not load
// is therefore reported and skipped, and the types that only it names then turn up as unplaced as
// well: with such a run, look at the load failure first.
std::set<std::string> ShippedComponentTypes() {
    engine::AssetRegistry registry(kData);
    EXPECT_TRUE(registry.Initialize());
    std::set<std::string> types;
    for (const engine::CatalogEntry& entry : registry.Catalog().Entries()) {
        // Only scenes and templates hold node trees. Both are loaded as engine::Template below, so
        // a single walk serves the two kinds.
        if (entry.Kind() != engine::AssetKind::Scene &&
            entry.Kind() != engine::AssetKind::Template) {
            continue;
        }
        const auto parsed = registry.Load<const engine::Template>(entry.address);
        EXPECT_NE(parsed, nullptr) << entry.address;
        if (parsed != nullptr) {
            for (const engine::NodeSpec& root : parsed->Roots()) {
                CollectTypes(root, types);
            }
        }
    }
    // The set holds copies of the names, so it stays good after the registry and its parsed files
    // are gone.
    return types;
}

// Takes the registered component types, leaves out those some file names, and expects the rest to
// match the lists exactly. For example, HidableUi is registered and placed nowhere, so it lands in
// `unplaced` and its entry excuses it. Once a scene names it, it drops out of `unplaced` and the
// second loop fails until the entry is removed.
TEST(PlacedComponents, EveryComponentForSceneFilesIsNamedByAShippedFileButTheListedOnes) {
    GameSession::RegisterTypes();
    const std::set<std::string> shipped = ShippedComponentTypes();
    std::set<std::string> unplaced;
    for (const auto& entry : engine::TypeRegistry::Global().Entries()) {
        // Entries without a createComponent function cannot be built as components, so no scene
        // could be expected to place them.
        if (entry->createComponent != nullptr && !shipped.contains(entry->name)) {
            unplaced.insert(entry->name);
        }
    }
    for (const std::string& name : unplaced) {
        // EXPECT rather than ASSERT, so one run reports every unlisted type and not just the
        // first.
        EXPECT_TRUE(kNotPlacedYet.contains(name) || kToolsNotPlaced.contains(name))
            << name << " is placed in no scene or template";
    }
    // Goes over pointers to the maps, since a list of the maps themselves would copy both.
    for (const auto* list : {&kNotPlacedYet, &kToolsNotPlaced}) {
        for (const auto& [name, reason] : *list) {
            // The set is keyed by std::string and compares with the default order, so the
            // string_view key has to be turned into a string for the lookup.
            EXPECT_TRUE(unplaced.contains(std::string(name)))
                << name << " is placed now (or no longer registered): take it off the list";
        }
    }
}

// The first node, depth first, that the predicate accepts.
const engine::NodeSpec* FindNode(const std::vector<engine::NodeSpec>& nodes,
                                 const std::function<bool(const engine::NodeSpec&)>& accepts) {
    // Each node is tried before its children, and its children before the template it places. An
    // empty list simply gives null, which ends the recursion at the leaves.
    for (const engine::NodeSpec& node : nodes) {
        if (accepts(node)) {
            // Points into the parsed tree, so the result is good only while the caller keeps the
            // loaded template.
            return &node;
        }
        if (const engine::NodeSpec* found = FindNode(node.children, accepts)) {
            return found;
        }
        // A template placed in the scene is searched as the scene's own objects are.
        if (node.instanceOf != nullptr) {
            // A template is searched again at each place where it stands, so a predicate that
            // counts sees its nodes once per placement.
            if (const engine::NodeSpec* found = FindNode(node.instanceOf->Roots(), accepts)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Lists the node's own components, not those of its children. Null gives an empty set, so the
// result of FindNode can be passed in directly: an object that was not found then fails the
// caller's contains check instead of crashing the test.
std::set<std::string> TypesOn(const engine::NodeSpec* node) {
    std::set<std::string> types;
    if (node != nullptr) {
        for (const engine::ComponentSpec& component : node->components) {
            types.insert(component.type->name);
        }
    }
    return types;
}

// Both hubs give their HUD buttons and their coming-soon dialog the same looks.
TEST(PlacedComponents, TheHubsHudButtonsAndDialogCarryTheirAnimations) {
    GameSession::RegisterTypes();
    engine::AssetRegistry registry(kData);
    ASSERT_TRUE(registry.Initialize());
    // Each pair is the id of a button component and the animation type expected beside it on the
    // same node. For hudToolButton, the node holding the component with that id must also hold a
    // DefaultButtonAnimationNoCanvasGroup.
    const struct {
        std::string id;
        const char* animation;
    } buttons[] = {
        {"hudToolButton", "DefaultButtonAnimationNoCanvasGroup"},
        {"hudInventoryButton", "UIButtonAnimation"},
        {"overlayPauseButton", "DefaultButtonAnimation"},
    };
    for (const char* hub : {"CampHub", "TutorialZone"}) {
        // Adds the hub's name to any failure in this round, since the messages below give only the
        // button's id.
        SCOPED_TRACE(hub);
        const auto scene = registry.Load<const engine::Template>(hub);
        ASSERT_NE(scene, nullptr);
        for (const auto& button : buttons) {
            // Searches by component id, which is the id the table gives, and takes the whole node
            // so that its other components can be read. The scene stays loaded for the rest of the
            // round, which keeps the pointer good.
            const engine::NodeSpec* holder = FindNode(scene->Roots(), [&](const auto& node) {
                return std::any_of(
                    node.components.begin(), node.components.end(),
                    [&](const auto& component) { return component.id == button.id; });
            });
            EXPECT_TRUE(TypesOn(holder).contains(button.animation)) << button.id;
        }
        // The dialog is found by its object name instead, so renaming that object in a hub makes
        // both checks below fail.
        const std::set<std::string> dialog = TypesOn(FindNode(scene->Roots(), [](const auto& node) {
            return node.ObjectName() == "ComingSoonDialog";
        }));
        EXPECT_TRUE(dialog.contains("DefaultDialogAnimation"));
        EXPECT_TRUE(dialog.contains("CanvasGroup")) << "what the fade fades";
    }
}

// Every shipped settings screen (the hubs', the expedition's, the nests') slides its four
// switches: each toggle names the switch placed on its own row.
TEST(PlacedComponents, EveryPauseDialogsTogglesSlideOnTheSwitchOfTheirRow) {
    GameSession::RegisterTypes();
    engine::AssetRegistry registry(kData);
    ASSERT_TRUE(registry.Initialize());
    for (const char* scene :
         {"CampHub", "TutorialZone", "AirportHub", "Expedition", "ZombieNests"}) {
        SCOPED_TRACE(scene);
        const auto parsed = registry.Load<const engine::Template>(scene);
        ASSERT_NE(parsed, nullptr);
        // Starts anew for each scene and is raised by the lambda below, which captures it by
        // reference.
        int rows = 0;
        // Accepting none, the search visits every row.
        FindNode(parsed->Roots(), [&](const engine::NodeSpec& row) {
            for (const engine::ComponentSpec& toggle : row.components) {
                // Every Toggle in the scene counts, wherever it stands, so a toggle added outside
                // the settings screen would also break the count of four.
                if (toggle.type->name != "Toggle") {
                    continue;
                }
                // Counted before its link is checked, so a toggle without a switch gives one
                // failure about the link and does not upset the count as well.
                ++rows;
                // The link is stored as an object with a string under `ref`, the id of the other
                // component. Each level may be absent, so each is checked before the next is read.
                const engine::JsonValue* slider = toggle.fields.Find("slider");
                const engine::JsonValue* ref = slider != nullptr ? slider->Find("ref") : nullptr;
                if (ref == nullptr || !ref->IsString()) {
                    // Reports and goes on to the next component. ASSERT is no choice here, because
                    // the lambda has to return a bool.
                    ADD_FAILURE() << toggle.id << " names no switch";
                    continue;
                }
                // Looks only below the toggle's own node. A link to the switch of another row
                // therefore finds nothing, although that switch exists in the scene.
                const engine::NodeSpec* knob = FindNode(row.children, [&](const auto& node) {
                    return std::any_of(node.components.begin(), node.components.end(),
                                       [&](const engine::ComponentSpec& component) {
                                           // Both must match: the id alone could belong to a
                                           // component of another kind, and the type alone would
                                           // accept any switch below the row, not the one the
                                           // toggle names.
                                           return component.id == ref->AsString() &&
                                                  component.type->name == "ToggleSlider";
                                       });
                });
                EXPECT_NE(knob, nullptr) << toggle.id << " names a switch on its row";
            }
            return false;
        });
        // Also guards against a search that finds no toggles at all, in which case none of the
        // checks inside the lambda would have run.
        EXPECT_EQ(rows, 4) << "sound, music, vibration, quality";
    }
}

}  // namespace
}  // namespace game
