#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/records/BaseScriptableObject.h"
#include "config/records/EquipmentConfigs.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/JsonValue.h"
#include "flow/composition/GameSession.h"
#include "flow/composition/ShippedGameConfig.h"
#include "foundation/utils/Constants.h"
#include "support/ErrorLines.h"
#include "support/FuzzLoop.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

const std::filesystem::path kSource = ASHCAMP_SOURCE_DIR;
const std::filesystem::path kData = kSource / "data";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The keys of the LocalizedText components anywhere in a scene or template tree.
void CollectTextKeys(const engine::JsonValue& json, std::set<std::string>& keys) {
    if (json.IsArray()) {
        for (const engine::JsonValue& item : json.AsArray()) {
            CollectTextKeys(item, keys);
        }
        return;
    }
    if (!json.IsObject()) {
        return;
    }
    const engine::JsonValue* type = json.Find("type");
    const engine::JsonValue* fields = json.Find("fields");
    if (type != nullptr && type->IsString() && type->AsString() == "LocalizedText" &&
        fields != nullptr) {
        if (const engine::JsonValue* key = fields->Find("key"); key && key->IsString()) {
            keys.insert(key->AsString());
        }
    }
    for (const engine::JsonMember& member : json.AsObject()) {
        CollectTextKeys(member.value, keys);
    }
}

// Text keys the code names: literals handed to a text lookup, constants named *_TEXT, and
// tables named k...Texts.
std::set<std::string> CodeTextKeys() {
    static const std::regex lookup(R"re(GetLocalizedString\(\s*"([A-Z][A-Z0-9_]*)")re");
    static const std::regex constant(R"re(\b[A-Z][A-Z0-9_]*_TEXT\s*=\s*"([A-Z][A-Z0-9_]*)")re");
    static const std::regex table(R"re(\bk[A-Za-z]*Texts\s*=\s*\{([^}]*)\})re");
    static const std::regex literal(R"re("([A-Z][A-Z0-9_]*)")re");
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(kSource / "src")) {
        const auto extension = file.path().extension();
        if (!file.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        const std::string text = ReadFile(file.path());
        if (text.find("GetLocalizedString") == std::string::npos &&
            text.find("_TEXT") == std::string::npos && text.find("Texts") == std::string::npos) {
            continue;
        }
        for (const std::regex* pattern : {&lookup, &constant}) {
            for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end;
                 ++it) {
                keys.insert((*it)[1]);
            }
        }
        for (std::sregex_iterator it(text.begin(), text.end(), table), end; it != end; ++it) {
            const std::string items = (*it)[1];
            for (std::sregex_iterator item(items.begin(), items.end(), literal); item != end;
                 ++item) {
                keys.insert((*item)[1]);
            }
        }
    }
    return keys;
}

std::map<std::string, std::string> EnglishTexts() {
    const engine::JsonParseResult parsed = engine::ParseJson(ReadFile(kData / "texts" / "en.json"));
    std::map<std::string, std::string> texts;
    const engine::JsonValue* list = parsed.value.Find("localization");
    if (!parsed.Ok() || list == nullptr || !list->IsArray()) {
        ADD_FAILURE() << "texts/en.json does not read: " << parsed.error;
        return texts;
    }
    for (const engine::JsonValue& entry : list->AsArray()) {
        const engine::JsonValue* code = entry.Find("code");
        const engine::JsonValue* english = entry.Find("en");
        if (code != nullptr && code->IsString() && english != nullptr && english->IsString()) {
            texts[code->AsString()] = english->AsString();
        }
    }
    return texts;
}

class ShippedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GameSession::RegisterTypes(); }
};

// Every file under data/ is in the catalog (but the catalog itself and the texts, which the
// shipped configuration document carries) and loads without an error; what the records name
// by address or GUID resolves as they load.
TEST_F(ShippedData, EveryFileIsCataloguedAndLoadsWithoutAnError) {
    engine::LogCapture log;
    engine::AssetRegistry registry(kData);
    ASSERT_TRUE(registry.Initialize());
    std::set<std::string> catalogued = {"catalog.json", "texts/en.json"};
    std::map<std::string, std::string> addressOfId;
    for (const engine::CatalogEntry& entry : registry.Catalog().Entries()) {
        catalogued.insert(entry.path);
        const engine::AssetLoadResult loaded = registry.TryLoad(entry.address);
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        // Identified configurations carry an id of their own.
        if (const auto identified = loaded.asset.As<BaseScriptableObject>()) {
            EXPECT_FALSE(identified->Id.empty()) << entry.address << " has no Id";
            const auto [other, added] = addressOfId.emplace(identified->Id, entry.address);
            EXPECT_TRUE(added || identified->Id.empty())
                << entry.address << " and " << other->second << " share the Id " << identified->Id;
        }
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(kData)) {
        if (file.is_regular_file()) {
            const std::string relative = std::filesystem::relative(file.path(), kData).string();
            EXPECT_TRUE(catalogued.contains(relative)) << relative << " is not in the catalog";
        }
    }
    EXPECT_EQ(test_support::ErrorLinesOf(log), std::vector<std::string>());
}

// The configuration service's load steps find every address and group they name, and the
// remote overrides of the shipped records apply.
TEST_F(ShippedData, TheConfigurationLoadsWithoutAnError) {
    engine::LogCapture log;
    config_test::ServiceRig rig(kData);
    rig.service.Load();
    EXPECT_TRUE(rig.service.IsLoaded());
    ASSERT_NE(rig.service.HarvestingToolConfig(), nullptr);
    EXPECT_FALSE(rig.service.HarvestingToolConfig()->Id.empty());
    EXPECT_EQ(test_support::ErrorLinesOf(log), std::vector<std::string>());
}

// Every shipped piece of equipment brings its preview figure in: an entrance and the two
// preview clips, each a catalogued clip.
TEST_F(ShippedData, EveryPieceOfEquipmentHasItsPreviewEntranceAndClips) {
    engine::AssetRegistry registry(kData);
    ASSERT_TRUE(registry.Initialize());
    int pieces = 0;
    for (const engine::CatalogEntry& entry : registry.Catalog().Entries()) {
        const auto piece = entry.path.starts_with("configs/")
                               ? registry.Load(entry.address).As<EquipmentConfig>()
                               : nullptr;
        if (piece == nullptr) {
            continue;
        }
        ++pieces;
        EXPECT_TRUE(piece->previewAnimation.has_value()) << entry.address << " has no entrance";
        for (const std::string& clip : {piece->preparePreviewClip, piece->previewLoopClip}) {
            EXPECT_NE(registry.Load<engine::AnimationClip>(clip), nullptr)
                << entry.address << " names the clip \"" << clip << "\"";
        }
    }
    EXPECT_GE(pieces, 10) << "the shipped body pieces, weapons and ultimates";
}

// Each scene the flow names is shipped.
TEST_F(ShippedData, TheScenesTheFlowNamesAreShipped) {
    engine::AssetRegistry registry(kData);
    ASSERT_TRUE(registry.Initialize());
    std::vector<std::string_view> names = {Constants::BOOT_SCENE_NAME};
    for (const auto& [index, name] : Constants::SceneIndexName()) {
        names.push_back(name);
    }
    for (const auto& [map, name] : Constants::MapTypeSceneName()) {
        names.push_back(name);
    }
    for (const std::string_view name : names) {
        const engine::CatalogEntry* entry = registry.Catalog().Find(name);
        ASSERT_NE(entry, nullptr) << "no scene \"" << name << "\"";
        EXPECT_EQ(entry->Kind(), engine::AssetKind::Scene) << name;
    }
}

void CollectComponentTypes(const engine::NodeSpec& node, std::multiset<std::string>& types) {
    for (const engine::ComponentSpec& component : node.components) {
        types.insert(component.type->name);
    }
    for (const engine::NodeSpec& child : node.children) {
        CollectComponentTypes(child, types);
    }
    // A template placed in the scene is as much the scene's as its own objects.
    if (node.instanceOf != nullptr) {
        for (const engine::NodeSpec& root : node.instanceOf->Roots()) {
            CollectComponentTypes(root, types);
        }
    }
}

// Every playable scene of the catalog (the boot and intro scenes hold no play), by address.
std::vector<std::pair<std::string, std::shared_ptr<const engine::Template>>> PlayableScenes() {
    engine::AssetRegistry registry(kData);
    EXPECT_TRUE(registry.Initialize());
    std::vector<std::pair<std::string, std::shared_ptr<const engine::Template>>> scenes;
    for (const engine::CatalogEntry& entry : registry.Catalog().Entries()) {
        if (entry.Kind() == engine::AssetKind::Scene &&
            entry.address != Constants::BOOT_SCENE_NAME &&
            entry.address != Constants::INTRO_SCENE_NAME) {
            scenes.emplace_back(entry.address,
                                registry.Load<const engine::Template>(entry.address));
        }
    }
    return scenes;
}

// Every playable scene holds one joystick dialog with its joystick, the event system that
// hands it the touches, and its own gameplay fade; hubs add the settings stand-in with the
// language, cloud-save and connection panels.
TEST_F(ShippedData, EveryPlayableSceneHoldsItsJoystickAndFade) {
    const std::set<std::string> hubs = {"CampHub", "TutorialZone", "AirportHub",
                                        "WendriksIslandHub"};
    for (const auto& [address, scene] : PlayableScenes()) {
        SCOPED_TRACE(address);
        ASSERT_NE(scene, nullptr);
        std::multiset<std::string> types;
        for (const engine::NodeSpec& root : scene->Roots()) {
            CollectComponentTypes(root, types);
        }
        for (const char* type :
             {"JoystickDialog", "FloatingJoystick", "EventSystem", "GameplayFade"}) {
            EXPECT_EQ(types.count(type), 1U) << type;
        }
        const std::size_t onHubs = hubs.contains(address) ? 1U : 0U;
        for (const char* type : {"PauseDialog", "LanguageWidget", "CloudSaveWidget", "LoginButton",
                                 "ConnectionWidget", "InternetButton", "AskToLoginDialog",
                                 "NoConnectionDialog", "NoConnectionFlyingDialog"}) {
            EXPECT_EQ(types.count(type), onHubs) << type;
        }
    }
}

// The cameras tagged "MainCamera" in a tree.
void CollectMainCameras(const engine::NodeSpec& node, std::vector<const engine::NodeSpec*>& found) {
    if (node.tag == "MainCamera") {
        found.push_back(&node);
    }
    for (const engine::NodeSpec& child : node.children) {
        CollectMainCameras(child, found);
    }
}

// Every playable scene tags its game camera as the main one: the world popups, floating texts,
// bars and the spawners' sight checks project through it, and find nothing without it.
TEST_F(ShippedData, EveryPlayableSceneTagsItsGameCameraAsTheMainOne) {
    for (const auto& [address, scene] : PlayableScenes()) {
        SCOPED_TRACE(address);
        ASSERT_NE(scene, nullptr);
        std::vector<const engine::NodeSpec*> cameras;
        for (const engine::NodeSpec& root : scene->Roots()) {
            CollectMainCameras(root, cameras);
        }
        ASSERT_EQ(cameras.size(), 1U);
        EXPECT_EQ(cameras[0]->ObjectName(), "GameCamera");
        EXPECT_TRUE(
            std::any_of(cameras[0]->components.begin(), cameras[0]->components.end(),
                        [](const auto& component) { return component.type->name == "Camera"; }));
    }
}

// No player sees a "NOT FOUND[...]" marker: every key the code looks up and every key a scene
// or template shows has an English text.
TEST_F(ShippedData, EveryTextKeyOfTheCodeAndTheDataHasAnEnglishText) {
    std::set<std::string> keys = CodeTextKeys();
    ASSERT_TRUE(keys.contains("CONNECTION_ISSUES_DESCRIPTION")) << "the code scan finds keys";
    engine::AssetRegistry registry(kData);
    ASSERT_TRUE(registry.Initialize());
    for (const engine::CatalogEntry& entry : registry.Catalog().Entries()) {
        if (entry.Kind() == engine::AssetKind::Scene ||
            entry.Kind() == engine::AssetKind::Template) {
            CollectTextKeys(engine::ParseJson(ReadFile(kData / entry.path)).value, keys);
        }
    }
    const std::map<std::string, std::string> english = EnglishTexts();
    for (const std::string& key : keys) {
        const auto text = english.find(key);
        EXPECT_TRUE(text != english.end() &&
                    text->second.find_first_not_of(" \t\r\n") != std::string::npos)
            << "no English text for \"" << key << "\"";
    }
}

// Whatever the texts file holds, the shipped configuration document is a JSON object with a
// list of texts (empty when the file does not read), never a crash. The document is built once
// per data folder, so each text is read from a folder of its own.
TEST(ShippedTexts, Fuzz) {
    config_test::DataCopy data;
    const std::string shipped = data.Read("texts/en.json");
    const std::string sdk = data.Read("sdk/SdkSettings.json");
    int runs = 0;
    test_support::RunFuzzLoop(
        {test_support::DeepNesting(100'000), test_support::DeepObject(10'000), shipped,
         R"({"localization":[{"code":"A","en":"x"}]})"},
        [&](std::string_view text) {
            const std::filesystem::path folder = data.Root() / "fuzz" / std::to_string(++runs);
            std::filesystem::create_directories(folder / "texts");
            std::filesystem::create_directories(folder / "sdk");
            std::ofstream(folder / "texts" / "en.json", std::ios::binary) << text;
            std::ofstream(folder / "sdk" / "SdkSettings.json", std::ios::binary) << sdk;
            const engine::JsonParseResult document =
                engine::ParseJson(ShippedGameConfigDocument(folder));
            ASSERT_TRUE(document.Ok()) << document.error;
            const engine::JsonValue* texts = document.value.Find("localization");
            ASSERT_NE(texts, nullptr);
            EXPECT_TRUE(texts->IsArray());
        },
        150);
}

}  // namespace
}  // namespace game
