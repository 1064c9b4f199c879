#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/schema/TypeRegistry.h"
#include "support/ErrorLines.h"
#include "tests/ui/manager/UIManagerFixture.h"
#include "ui/manager/DialogOnFirstUse.h"

namespace game::testing {

// Kind<0> and Kind<5> as a scene file names them.
void Describe(engine::Schema<Kind<0>>&) {}
void Describe(engine::Schema<Kind<5>>&) {}

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kFirstKind = "UIManagerFirstUseKind0";
constexpr const char* kLastKind = "UIManagerFirstUseKind5";

// The fixture's dialogs with two held for their first use, Kind<5> (the table's last row)
// between Kind<3> and Loose and Kind<0> (its first) after Kind<1>; only Kind<5>'s template is
// held.
//
//   Dialogs > Kind<3>, Kind5 (first use), Loose, Kind<1>, Kind0 (first use)
class UIManagerFirstUseTest : public UIManagerFixture {
public:
    // The result of a request once it has settled.
    template <typename T>
    T* Finished(const engine::Task<T*>& task) {
        return Finish(task);
    }

protected:
    UIManagerFirstUseTest() : UIManagerFixture(DeferBuild{}) {
        BuildUi([this] {
            engine::TypeRegistry::Global().Register<Kind<0>>(kFirstKind);
            engine::TypeRegistry::Global().Register<Kind<5>>(kLastKind);
            templates.Holds<Kind<5>>("Kind5Template");
            AddPlace("Kind5", kLastKind, "Kind5Template").SetSiblingIndex(1);
            AddPlace("Kind0", kFirstKind, "Kind0Template");
        });
    }

    engine::Transform& AddPlace(const std::string& name, const std::string& type,
                                const std::string& address) {
        engine::GameObject* object = Child(name, *dialogsObject);
        object->SetActive(false);
        auto* place = object->AddComponent<DialogOnFirstUse>();
        place->dialogType = type;
        place->templateAddress = address;
        return *object->transform();
    }
};

// A dialog anchored to the top edge stands there once built, not where its place left it.
TEST_F(UIManagerFirstUseTest, ABuiltDialogStandsByItsAnchorsInTheDialogsParent) {
    dialogsObject->GetComponent<engine::RectTransform>()->SetSizeDelta({1920.0F, 1080.0F});
    templates.Holds<Kind<5>>("Kind5Template", [](engine::GameObject& object) {
        auto* rect = object.GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.0F, 1.0F}, {1.0F, 1.0F});
        rect->SetSizeDelta({0.0F, 120.0F});
        rect->SetAnchoredPosition({0.0F, -10.0F});
    });

    auto* built = manager->GetDialog<Kind<5>>();
    ASSERT_NE(built, nullptr);
    auto* rect = built->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(0.0F, -10.0F));
    EXPECT_FLOAT_EQ(rect->LocalPosition().y, 540.0F - 10.0F);
    EXPECT_FLOAT_EQ(rect->GetRect().Size().x, 1920.0F);
}

TEST_F(UIManagerFirstUseTest, APlaceIsBuiltByTheFirstLookupInItsOrderAndOnce) {
    // Nothing is loaded with the scene.
    EXPECT_TRUE(templates.loads.empty());
    EXPECT_THAT(DialogOrder(), ElementsAre("Kind5", "Loose", "Kind0", "Kind1", "Kind3"));

    auto* built = manager->GetDialog<Kind<5>>();
    ASSERT_NE(built, nullptr);
    EXPECT_THAT(templates.loads, ElementsAre("Kind5Template"));
    // Named as its place, which it replaces; inactive, closed and set up once.
    EXPECT_EQ(built->Name(), "Kind5");
    EXPECT_FALSE(built->gameObject()->ActiveSelf());
    EXPECT_FALSE(built->IsActive());
    EXPECT_EQ(built->inits, 1);
    EXPECT_EQ(built->transform()->Parent(), dialogsObject->transform());
    EXPECT_THAT(DialogOrder(), ElementsAre("Loose", "Kind0", "Kind1", "Kind3", "Kind5"));

    // Later lookups, by class or by name, find the same dialog without a new load.
    EXPECT_EQ(manager->FindDialogNamed(engine::TypeName<Kind<5>>()), built);
    EXPECT_EQ(Finish(manager->GetDialogAsync<Kind<5>>()), built);
    EXPECT_EQ(templates.loads.size(), 1u);
    EXPECT_TRUE(factory.calls.empty());

    // Ticked in the place the scene gave it, not last as a created dialog is.
    kind1->gameObject()->SetActive(true);
    built->ticks = &ticks;
    built->Open();
    ticks.clear();
    manager->Process(0.016f);
    EXPECT_THAT(ticks, ElementsAre("Kind3", "Kind5", "Loose", "Kind1"));
}

// A way of asking the manager for Kind<5>.
struct Lookup {
    std::string name;
    std::function<Dialog*(UIManagerFirstUseTest&, UIManager&)> ask;
};

class UIManagerFirstUseLookupTest : public UIManagerFirstUseTest,
                                    public ::testing::WithParamInterface<Lookup> {};

// Every way of asking for a dialog builds it when it waits for its first use.
TEST_P(UIManagerFirstUseLookupTest, BuildsTheWaitingDialogOnce) {
    Dialog* found = GetParam().ask(*this, *manager);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, manager->GetDialog<Kind<5>>());
    EXPECT_THAT(templates.loads, ElementsAre("Kind5Template"));
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, UIManagerFirstUseLookupTest,
    ::testing::Values(Lookup{"GetDialog",
                             [](auto&, UIManager& ui) { return ui.GetDialog<Kind<5>>(); }},
                      Lookup{"FindDialogNamed",
                             [](auto&, UIManager& ui) {
                                 return ui.FindDialogNamed(engine::TypeName<Kind<5>>());
                             }},
                      Lookup{"OpenDialog",
                             [](auto&, UIManager& ui) -> Dialog* {
                                 ui.OpenDialog<Kind<5>>();
                                 Dialog* opened = ui.GetDialog<Kind<5>>();
                                 return opened != nullptr && opened->IsActive() ? opened : nullptr;
                             }},
                      Lookup{"OpenDialogAsync",
                             [](UIManagerFirstUseTest& test, UIManager& ui) -> Dialog* {
                                 return test.Finished(ui.OpenDialogAsync<Kind<5>>());
                             }}),
    [](const ::testing::TestParamInfo<Lookup>& info) { return info.param.name; });

// Watchers look without building, and bind to a held dialog when its first lookup builds it.
TEST_F(UIManagerFirstUseTest, TheBuildIsAnnouncedOnceSetUpAndWatchersLookWithoutBuilding) {
    std::vector<std::pair<Dialog*, int>> announced;
    engine::ScopedSubscription built(manager->OnDialogBuilt(), [&](Dialog& dialog) {
        announced.emplace_back(&dialog, static_cast<Kind<5>&>(dialog).inits);
    });
    EXPECT_EQ(manager->FindBuiltDialog(typeid(Kind<5>)), nullptr);
    EXPECT_TRUE(manager->IsRegistered(typeid(Kind<5>)));
    EXPECT_EQ(manager->GetBuiltDialog<Kind<3>>(), kind3);
    EXPECT_FALSE(manager->IsRegistered(typeid(Kind<2>)));
    EXPECT_TRUE(templates.loads.empty());
    EXPECT_TRUE(announced.empty());

    auto* dialog = manager->GetDialog<Kind<5>>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(announced, ElementsAre(std::pair<Dialog*, int>{dialog, 1}));
    EXPECT_EQ(manager->GetBuiltDialog<Kind<5>>(), dialog);
    manager->OpenDialog<Kind<5>>();
    EXPECT_EQ(announced.size(), 1u);

    // A place whose template fails announces nothing and is no longer registered.
    engine::LogCapture log;
    EXPECT_EQ(manager->GetDialog<Kind<0>>(), nullptr);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_FALSE(manager->IsRegistered(typeid(Kind<0>)));
}

TEST_F(UIManagerFirstUseTest, ADialogWhoseTemplateFailsIsLoggedAndLeftToTheFactory) {
    engine::LogCapture log;
    EXPECT_EQ(manager->GetDialog<Kind<0>>(), nullptr);
    EXPECT_THAT(test_support::ErrorLinesOf(log),
                ElementsAre("[DialogOnFirstUse] Kind0: \"Kind0Template\" gives no template"));
    EXPECT_FALSE(manager->HasDialog<Kind<0>>());

    // Not shown, and not tried again: with no template address a request fails at once, no
    // wait and no load, naming the dialog.
    manager->OpenDialog<Kind<0>>();
    engine::Task<Kind<0>*> request = manager->OpenDialogAsync<Kind<0>>();
    Settle(request);
    EXPECT_TRUE(request.IsFaulted());
    EXPECT_THAT(FailureOf(request),
                HasSubstr(engine::TypeName<Kind<0>>() + " is not placed in scene"));
    EXPECT_EQ(templates.loads.size(), 1u);
    EXPECT_TRUE(factory.calls.empty());
    EXPECT_FALSE(manager->AnyFullScreenDialogOpen());
}

}  // namespace
}  // namespace game::testing
