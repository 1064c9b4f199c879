/*
 * Drives an injected UIManager through a fixture scene and checks how it registers, creates,
 * opens, ticks and fades dialogs. Dialog classes told apart by a template number are looked up by
 * exact type: those in the hierarchy at injection are registered first, others are created through
 * the factory on an asynchronous request and then served from the same registry. Two orders exist
 * side by side, the sibling order under the dialogs parent, which follows a table, and the tick
 * order, which follows registration. Dialogs write to a shared tick log, so tests clear it before
 * the pass they measure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/time/Time.h"
#include "tests/ui/manager/UIManagerFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

class UIManagerTest : public UIManagerFixture {};

TEST_F(UIManagerTest, InjectionSetsUpCameraCanvasesAndTheScenesDialogsInTableOrder) {
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->Canvas(), root->GetComponent<engine::Canvas>());
    EXPECT_EQ(manager->WorldCanvas(), worldCanvas);  // found while inactive

    // Fatal on failure, because the lines below read through uiCamera.
    ASSERT_EQ(manager->UICamera(), uiCamera);
    EXPECT_EQ(uiCamera->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(uiCamera->nearClipPlane, -5.0f);
    EXPECT_FLOAT_EQ(uiCamera->farClipPlane, 25.0f);
    EXPECT_EQ(uiCamera->transform()->LocalPosition(), engine::Vector3(3.0f, 4.0f, -4420.0f));

    // Registered by exact class, never through a base class.
    EXPECT_EQ(manager->GetDialog<Kind<1>>(), kind1);
    EXPECT_EQ(manager->GetDialog<Kind<3>>(), kind3);
    EXPECT_EQ(manager->GetDialog<Loose>(), loose);
    EXPECT_FALSE(manager->HasDialog<TickingDialog>());
    EXPECT_FALSE(manager->HasDialog<Kind<2>>());

    // Table order under the parent; a class without a row stays below them.
    EXPECT_THAT(DialogOrder(), ElementsAre("Loose", "Kind1", "Kind3"));
    EXPECT_EQ(kind1->inits, 1);  // inactive ones too
    EXPECT_EQ(kind3->inits, 1);
    EXPECT_EQ(loose->inits, 1);
    EXPECT_THAT(widgetLog, ElementsAre("Kind3Widget:OnInit"));

    // Init runs once only.
    manager->Init();
    EXPECT_EQ(kind3->inits, 1);
}

TEST_F(UIManagerTest, RegisteredDialogsRelayTheirOpenAndCloseAndAnswerTheQueries) {
    kind3->dialogType = DialogType::Fullscreen;
    loose->dialogType = DialogType::Popup;
    std::vector<const Dialog*> opened;
    std::vector<const Dialog*> closed;
    manager->OnDialogOpened().Subscribe([&](Dialog& d) { opened.push_back(&d); });
    manager->OnDialogClosed().Subscribe([&](Dialog& d) { closed.push_back(&d); });
    int calls = 0;
    const auto count = [&] { ++calls; };

    manager->OpenDialog<Kind<2>>(count);   // not registered: nothing, no callback
    manager->CloseDialog<Kind<1>>(count);  // registered but inactive: nothing
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(manager->AnyFullScreenDialogOpen());

    manager->OpenDialog<Kind<3>>(count);
    manager->OpenDialog(*loose);
    // Only the Kind<3> call was given the callback; opening `loose` by reference passes none, so
    // the count is 1 although two dialogs opened.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager->AnyFullScreenDialogOpen());
    EXPECT_TRUE(manager->AnyPopupDialogOpen());
    manager->CloseDialog<Kind<3>>(count);
    EXPECT_EQ(calls, 2);
    // Only the full-screen answer is checked again: `loose` is a popup and stays open, which is
    // also why `closed` holds kind3 alone.
    EXPECT_FALSE(manager->AnyFullScreenDialogOpen());
    EXPECT_THAT(opened, ElementsAre(kind3, loose));
    EXPECT_THAT(closed, ElementsAre(kind3));
}

TEST_F(UIManagerTest, TwoRequestsInOneFrameCreateOneDialogClosedAtItsTablePlace) {
    // Both requests are made before either is finished, so the second one meets a creation still
    // under way and has to share its result.
    engine::Task<Kind<2>*> first = manager->GetDialogAsync<Kind<2>>();
    engine::Task<Kind<2>*> second = manager->GetDialogAsync<Kind<2>>();
    Kind<2>* dialog = Finish(first);
    EXPECT_EQ(Finish(second), dialog);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(factory.calls.size(), 1u);
    EXPECT_EQ(factory.calls[0].address, Kind2Address);
    EXPECT_EQ(factory.calls[0].parent, dialogsObject->transform());

    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(dialog->gameObject()->ActiveSelf());
    EXPECT_EQ(dialog->inits, 1);
    EXPECT_EQ(manager->GetDialog<Kind<2>>(), dialog);
    // The created object shows up under its address as its name. It was registered last, yet sits
    // between Kind1 and Kind3 because siblings follow the table.
    EXPECT_THAT(DialogOrder(), ElementsAre("Loose", "Kind1", Kind2Address, "Kind3"));

    // No longer pending: a later request is served from the registry at once.
    EXPECT_EQ(manager->GetDialogAsync<Kind<2>>().Result(), dialog);
    // The result above was read without Finish, so the task had to be complete on return, and the
    // factory count stays at one.
    EXPECT_EQ(factory.calls.size(), 1u);

    // A later class lands above the earlier ones.
    Finish(manager->GetDialogAsync<Kind<4>>());
    EXPECT_THAT(DialogOrder(), ElementsAre("Loose", "Kind1", Kind2Address, "Kind3", Kind4Address));
}

TEST_F(UIManagerTest, ALookupFollowsDialogsMadeDestroyedAndReplaced) {
    const std::type_index made = typeid(Kind<2>);
    EXPECT_EQ(manager->FindDialog(made), nullptr);
    Kind<2>* first = Finish(manager->GetDialogAsync<Kind<2>>());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->FindDialog(made), first);

    first->gameObject()->Destroy();
    kind1->gameObject()->Destroy();
    // A frame passes before the lookups. `first` and `kind1` point to destroyed dialogs from here
    // on, so only what the manager finds is compared.
    scene.Step();
    EXPECT_EQ(manager->FindDialog(made), nullptr);
    EXPECT_EQ(manager->FindDialog(typeid(Kind<1>)), nullptr);
    EXPECT_EQ(manager->FindDialog(typeid(Kind<3>)), kind3);

    // The replacement is made afresh and found in place of the destroyed one.
    Kind<2>* replacement = Finish(manager->GetDialogAsync<Kind<2>>());
    ASSERT_NE(replacement, nullptr);
    // One factory call for each creation: an entry whose dialog was destroyed does not count as
    // registered.
    EXPECT_EQ(factory.calls.size(), 2u);
    EXPECT_EQ(manager->FindDialog(made), replacement);
}

TEST_F(UIManagerTest, OpenDialogAsyncReturnsTheDialogOpenAndRelaysItsOpening) {
    std::vector<const Dialog*> opened;
    manager->OnDialogOpened().Subscribe([&](Dialog& d) { opened.push_back(&d); });
    Kind<4>* dialog = Finish(manager->OpenDialogAsync<Kind<4>>());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsActive());
    // Stricter than the dialog's own flag: every parent has to be active as well.
    EXPECT_TRUE(dialog->gameObject()->ActiveInHierarchy());
    EXPECT_THAT(opened, ElementsAre(dialog));

    // Opening an open-and-registered class again needs no creation.
    EXPECT_EQ(Finish(manager->OpenDialogAsync<Kind<4>>()), dialog);
    // A single factory call covers both opens; the second finds the dialog in the registry.
    EXPECT_EQ(factory.calls.size(), 1u);
}

TEST_F(UIManagerTest, ProcessTicksActiveDialogsInRegistryOrderAndSetsUnscaledTime) {
    // Switched on through its object, not opened by the manager: being active is enough to be
    // ticked.
    kind1->gameObject()->SetActive(true);
    Kind<2>* created = Finish(manager->OpenDialogAsync<Kind<2>>());
    // Drops whatever was logged while the dialogs were being opened, so that the list below comes
    // from the later frames alone.
    ticks.clear();
    scene.Run(0.5f);
    manager->Process(0.016f);
    // Registry order is the order of registration (hierarchy first), not the table's.
    EXPECT_THAT(ticks, ElementsAre("Kind3", "Loose", "Kind1", created->Name()));
    EXPECT_FLOAT_EQ(engine::ShaderGlobals::GetGlobalFloat("_UnscaledTime"),
                    static_cast<float>(engine::Time::UnscaledTime()));

    ticks.clear();
    kind1->gameObject()->SetActive(false);
    // Kind3, Loose and the created dialog keep their own active flags here and are silenced only
    // by their parent.
    dialogsObject->SetActive(false);  // active in hierarchy is what counts
    manager->Process(0.016f);
    EXPECT_TRUE(ticks.empty());
}

// Built without the fixture, so nothing injects the manager and its Init is never reached.
TEST(UIManagerUninitialised, ProcessDoesNothingBeforeInjection) {
    engine::UiTestScene scene;
    engine::GameObject* object = scene.GetWorld().CreateGameObject("UI");
    auto* manager = object->AddComponent<UIManager>();
    auto* dialog =
        scene.GetWorld().CreateGameObject("D", *object->transform())->AddComponent<Kind<1>>();
    std::vector<std::string> ticks;
    // The dialog has a log to write to, so an empty log means that it was not ticked, not that its
    // ticks went unrecorded.
    dialog->ticks = &ticks;
    scene.Run(0.2f);
    manager->Process(0.016f);
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_TRUE(ticks.empty());
    // The scene has run for 0.2 s, so a zero here shows that Process did not publish the time.
    EXPECT_FLOAT_EQ(engine::ShaderGlobals::GetGlobalFloat("_UnscaledTime"), 0.0f);
}

TEST_F(UIManagerTest, HideAndShowSwitchAlphaAndTheActiveRaycasters) {
    engine::CanvasGroup& group = *manager->canvasGroup;
    // With false the change is immediate: alpha is read with no frame run in between.
    manager->Hide(false);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_TRUE(hiddenRaycaster->Enabled());  // not collected: inactive at injection
    EXPECT_FALSE(manager->IsUiInteractable());

    manager->Show(true);
    // Raycasters come back as soon as Show is called, before the fade has brought alpha up.
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_TRUE(manager->IsUiInteractable());
    engine::Time::SetTimeScale(0.0f);  // the fade runs on unscaled time
    // Lands inside the fade: alpha is between 0 and 1 after 0.075 s and has reached 1 by 0.175 s.
    scene.Run(0.075f);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    scene.Run(0.1f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

    // A new fade replaces the running one.
    manager->Hide(true);
    scene.Run(0.075f);
    manager->Show(true);
    // Long enough for both fades to end. Had the hide gone on beside the show, the two would
    // compete for alpha and it might not settle at 1.
    scene.Run(0.2f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

    manager->SetCanvasGroupBlockRaycasts(false);
    EXPECT_FALSE(group.BlocksRaycasts());
}

TEST_F(UIManagerTest, AMissingCanvasGroupIsLoggedAndTheRaycastersStillSwitch) {
    manager->canvasGroup = nullptr;
    engine::LogCapture capture;
    manager->Hide(true);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "Warning, can't show/hide UI. canvasGroup missing"));
    // Switching the raycasters does not depend on the canvas group, so input is blocked even when
    // nothing can be faded.
    EXPECT_FALSE(raycaster->Enabled());
}

TEST_F(UIManagerTest, DialogsParentAddTakesInADialogOutsideTheRegistry) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Outside");
    object->AddComponent<engine::RectTransform>();
    // A scale other than one makes the reset by Add visible below.
    object->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* outside = object->AddComponent<Kind<5>>();
    outside->ticks = &ticks;
    dialogsParent->Add(*outside);
    EXPECT_EQ(object->transform()->Parent(), dialogsObject->transform());
    EXPECT_EQ(object->transform()->SiblingIndex(), 0);
    EXPECT_EQ(object->transform()->LocalScale(), engine::Vector3::one);
    EXPECT_EQ(outside->inits, 1);
    EXPECT_FALSE(manager->HasDialog<Kind<5>>());
    ticks.clear();
    manager->Process(0.016f);
    // `outside` shares the tick log but is absent from it: Process goes through the registry, and
    // Add initialises and parents a dialog without registering it.
    EXPECT_THAT(ticks, ElementsAre("Kind3", "Loose"));
}

}  // namespace
}  // namespace game::testing
