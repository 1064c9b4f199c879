#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/JsonValue.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "flow/composition/GameSession.h"
#include "ui/core/Button.h"

// A tap reaches a button only through its rectangle: every button a shipped scene or template
// places has one, and one that is not empty.
namespace game {
namespace {

const std::filesystem::path kTappableData = std::filesystem::path(ASHCAMP_SOURCE_DIR) / "data";

// Whether components of the type are buttons, asked of a fresh one once per type.
class ButtonKinds {
public:
    bool IsButton(const engine::TypeEntry& type) {
        const auto known = answers_.find(&type);
        if (known != answers_.end()) {
            return known->second;
        }
        bool button = false;
        if (type.createComponent != nullptr) {
            const std::unique_ptr<engine::Component> made = type.createComponent();
            button = dynamic_cast<const Button*>(made.get()) != nullptr;
        }
        answers_.emplace(&type, button);
        return button;
    }

private:
    std::map<const engine::TypeEntry*, bool> answers_;
};

float RectAxis(const engine::JsonValue& fields, std::string_view member, bool x, float fallback) {
    const engine::JsonValue* vector = fields.IsObject() ? fields.Find(member) : nullptr;
    const engine::JsonValue* value =
        vector != nullptr && vector->IsObject() ? vector->Find(x ? "x" : "y") : nullptr;
    return value != nullptr && value->IsNumber() ? std::stof(value->AsNumberText()) : fallback;
}

// Empty when a tap can land on the rectangle; else why not. A side held by anchors that lie
// together is as wide as its size says; one between spread anchors follows the parent.
std::string WhyNotTappable(const engine::ComponentSpec* rect) {
    if (rect == nullptr) {
        return "no RectTransform";
    }
    const engine::RectTransform defaults;
    for (const bool x : {true, false}) {
        const float low = RectAxis(rect->fields, "anchorMin", x,
                                   x ? defaults.AnchorMin().x : defaults.AnchorMin().y);
        const float high = RectAxis(rect->fields, "anchorMax", x,
                                    x ? defaults.AnchorMax().x : defaults.AnchorMax().y);
        const float size = RectAxis(rect->fields, "sizeDelta", x,
                                    x ? defaults.SizeDelta().x : defaults.SizeDelta().y);
        if (low == high && size <= 0.0F) {
            return std::string("a rectangle of no ") + (x ? "width" : "height");
        }
    }
    return {};
}

void ExpectTappable(const std::string& file, const engine::NodeSpec& node, const std::string& path,
                    ButtonKinds& buttons) {
    const std::string here = path + "/" + node.ObjectName();
    const engine::ComponentSpec* rect = nullptr;
    const engine::ComponentSpec* button = nullptr;
    for (const engine::ComponentSpec& component : node.components) {
        if (component.type->type == typeid(engine::RectTransform)) {
            rect = &component;
        } else if (button == nullptr && buttons.IsButton(*component.type)) {
            button = &component;
        }
    }
    // A nested template's own root is checked with that template.
    const bool rectFromTemplate = rect == nullptr && node.instanceOf != nullptr;
    if (button != nullptr && !rectFromTemplate) {
        const std::string why = WhyNotTappable(rect);
        EXPECT_TRUE(why.empty()) << file << ": " << here << ": " << button->type->name
                                 << " cannot be tapped: " << why;
    }
    for (const engine::NodeSpec& child : node.children) {
        ExpectTappable(file, child, here, buttons);
    }
}

TEST(TappableButtons, EveryButtonOfTheShippedScenesAndTemplatesHasARectangleToTap) {
    GameSession::RegisterTypes();
    engine::AssetRegistry registry(kTappableData);
    ASSERT_TRUE(registry.Initialize());
    ButtonKinds buttons;
    int files = 0;
    for (const engine::CatalogEntry& entry : registry.Catalog().Entries()) {
        if (entry.Kind() != engine::AssetKind::Scene &&
            entry.Kind() != engine::AssetKind::Template) {
            continue;
        }
        const auto parsed = registry.Load<const engine::Template>(entry.address);
        EXPECT_NE(parsed, nullptr) << entry.address;
        if (parsed == nullptr) {
            continue;
        }
        ++files;
        for (const engine::NodeSpec& root : parsed->Roots()) {
            ExpectTappable(entry.address, root, "", buttons);
        }
    }
    EXPECT_GT(files, 10) << "the catalog lists the shipped scenes and templates";
}

}  // namespace
}  // namespace game
