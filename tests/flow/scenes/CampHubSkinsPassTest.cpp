#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/SkinConfig.h"
#include "economy/ui/RewardPackTooltip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/AnimancerSequence.h"
#include "foundation/utils/Constants.h"
#include "liveops/skinspass/ui/SkinsBattlepassClaimWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassCurtainWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassDialog.h"
#include "liveops/skinspass/ui/SkinsBattlepassLevelWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassPageRewardButton.h"
#include "liveops/skinspass/ui/SkinsBattlepassPageWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassProgressLineWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassRewardButtons.h"
#include "persistence/records/Resource.h"
#include "player/skins/SkinPreview.h"
#include "player/skins/SkinsOfferWidget.h"
#include "shop/offers/dialogs/skinspass/SkinsBattlepassOfferDialog.h"
#include "shop/offers/dialogs/skinspass/SkinsBattlepassPreviewDialogs.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/TooltipWidget.h"

namespace game {
namespace {

bool Shown(const engine::Component* part) {
    return part != nullptr && part->gameObject()->ActiveInHierarchy();
}

// The camp's skins battle pass as the shipped templates build it.
class CampHubSkinsPass : public session_test::HubStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot({})); }

    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    Resource& Held(const std::string& key) { return *Project<IInventory>().GetResource(key); }

    template <typename T>
    T& Opened() {
        Ui().OpenDialogAsync<T>().Forget();
        T* dialog = nullptr;
        session->RunUntil(
            [&] {
                dialog = Ui().template GetDialog<T>();
                return dialog != nullptr && dialog->IsActive();
            },
            120, kFrame);
        if (dialog == nullptr || !dialog->IsActive()) {
            throw std::logic_error("the dialog did not open");
        }
        return *dialog;
    }
    SkinsBattlepassDialog& OpenPass() {
        SkinsBattlepassDialog& pass = Opened<SkinsBattlepassDialog>();
        Frames(40);
        return pass;
    }
    void ClosePass() {
        if (auto* pass = Ui().GetDialog<SkinsBattlepassDialog>(); pass && pass->IsActive()) {
            pass->Close();
        }
        Frames(20);
    }
    // The shown cell of the level of that global index.
    SkinsBattlepassLevelWidget* CellOf(int level) {
        for (auto* cell : session->World().FindObjectsOfType<SkinsBattlepassLevelWidget>()) {
            if (cell->DataIndex >= 0 && Shown(cell) && cell->LevelIndex() == level) {
                return cell;
            }
        }
        return nullptr;
    }
    static SkinsBattlepassProgressLineWidget& LineOf(SkinsBattlepassDialog& pass) {
        SkinsBattlepassPageWidget* page = pass.pageWidget.Get();
        if (page == nullptr || page->progressLineWidget.Get() == nullptr) {
            throw std::logic_error("the page has no progress line");
        }
        return *page->progressLineWidget;
    }
    // Where the line should end: inside the cell, as far down as `share` of its height, in the
    // list's viewport.
    static float LineEndIn(const SkinsBattlepassProgressLineWidget& line,
                           const SkinsBattlepassLevelWidget& cell, float share) {
        const engine::RectTransform& rect = *cell.Rect();
        const float top =
            std::abs(rect.AnchoredPosition().y + rect.Size().y * (1.0F - rect.Pivot().y));
        return top + rect.Size().y * share - line.content->AnchoredPosition().y;
    }
    // A touch pressed and released on the middle of a UI element, as a finger does it, once the
    // element rests: the pass's opening scroll ends past the list's top and springs back, and a
    // tooltip opened on a moving element closes as it moves.
    void TapOn(const engine::Component& part) {
        const auto* rect = part.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        std::optional<engine::Vector3> last;  // where it was a frame before
        const bool rests = session->RunUntil(
            [&] {
                const engine::Vector3 now = rect->Position();
                const bool still =
                    last.has_value() && engine::Vector3::Distance(now, *last) < 0.01F;
                last = now;
                return still;
            },
            120, kFrame);
        ASSERT_TRUE(rests) << "the element kept moving";
        const engine::Canvas* canvas = engine::Canvas::NearestCanvas(*rect);
        const auto corners = rect->GetWorldCorners();
        const engine::Vector2 point = engine::RectTransformUtility::WorldToScreenPoint(
            canvas != nullptr ? canvas->EventCamera() : nullptr, (corners[0] + corners[2]) * 0.5F);
        engine::Input::BeginTouch(0, point);
        Frames(2);
        engine::Input::EndTouch(0);
        Frames(20);
    }
    TooltipWidget& CampTooltip() {
        auto* informational = Ui().GetDialog<InformationalDialog>();
        if (informational == nullptr || informational->tooltip.Get() == nullptr) {
            throw std::logic_error("the camp has no tooltip panel");
        }
        return *informational->tooltip;
    }
};

// The pass's skin buttons get both preview dialogs made as the pass first shows, none opened,
// so a first preview does not wait for its dialog to load.
TEST_F(CampHubSkinsPass, ThePassGetsBothPreviewDialogsReadyWithoutOpeningThem) {
    EXPECT_EQ(Ui().FindDialog(typeid(SkinsBattlepassFreePreviewDialog)), nullptr);
    EXPECT_EQ(Ui().FindDialog(typeid(SkinsBattlepassPremiumPreviewDialog)), nullptr);
    OpenPass();
    for (Dialog* preview : {Ui().FindDialog(typeid(SkinsBattlepassFreePreviewDialog)),
                            Ui().FindDialog(typeid(SkinsBattlepassPremiumPreviewDialog))}) {
        ASSERT_NE(preview, nullptr);
        EXPECT_FALSE(preview->IsActive());
    }
    EXPECT_FALSE(Project<ITimeService>().GameIsPaused()) << "no offer was opened";
}

// The open pass turns the camp's sun to light the skins from the front; closed, the sun is
// back at its usual angle.
TEST_F(CampHubSkinsPass, ThePassTurnsTheCampsSunWhileItShows) {
    Scene* camp = Project<ISceneService>().CurrentScene();
    ASSERT_NE(camp, nullptr);
    engine::Light* sun = camp->DirectionalLight();
    ASSERT_NE(sun, nullptr);
    const auto expectAngles = [&](const engine::Vector3& expected) {
        const engine::Quaternion turned = sun->transform()->LocalRotation();
        const engine::Quaternion wanted = engine::Quaternion::Euler(expected);
        EXPECT_NEAR(std::abs(engine::Quaternion::Dot(turned, wanted)), 1.0F, 1e-4F);
    };
    OpenPass();
    expectAngles(Constants::Lighting::SkinsBattlepassLightingRotation);
    ClosePass();
    expectAngles(Constants::Lighting::DefaultLightingRotation);
}

// A tap on a level reward the player is still gathering mutagen for explains the reward in the
// camp's tooltip; a claimable one is claimed instead, and a premium one without its outfit
// opens the pass's offer, neither with a tooltip.
TEST_F(CampHubSkinsPass, ATapOnALockedLevelRewardExplainsItInTheTooltip) {
    struct Case {
        const char* name;
        int mutagen;
        bool premium;
        bool explained;
        int stateAfter;
        bool offer;
    };
    for (const Case& each : {Case{"free, short of mutagen", 0, false, true, 0, false},
                             Case{"premium, no outfit", 60, true, false, 0, true},
                             Case{"free, claimable", 60, false, false, 2, false}}) {
        SCOPED_TRACE(each.name);
        Held("Mutagen").SetCount(each.mutagen);
        OpenPass();
        SkinsBattlepassLevelWidget* first = CellOf(0);
        ASSERT_NE(first, nullptr);
        SkinsBattlepassRewardButton& reward =
            each.premium ? *first->premiumRewardButton : *first->freeRewardButton;
        ASSERT_NE(reward.tooltip.Get(), nullptr) << "placed beside the reward";
        ASSERT_EQ(reward.ShownState(), each.mutagen >= 50 && !each.premium ? 1 : 0);
        TooltipWidget& panel = CampTooltip();
        panel.tooltipLabelText->SetText("");
        panel.tooltipText->SetText("");
        TapOn(reward);
        // The tap reached the tooltip exactly when it explains: it wrote the reward's name.
        if (each.explained) {
            EXPECT_FALSE(reward.tooltip->GetLabelString().empty());
            EXPECT_EQ(panel.tooltipLabelText->GetText(), reward.tooltip->GetLabelString());
            EXPECT_FALSE(panel.tooltipText->GetText().empty());
            // Still shown, fully grown, some frames after the tap.
            Frames(30);
            EXPECT_TRUE(panel.IsActive());
            EXPECT_NEAR(panel.transform()->LocalScale().x, 1.0F, 1e-3F);
        } else {
            EXPECT_EQ(panel.tooltipLabelText->GetText(), "");
        }
        EXPECT_EQ(reward.ShownState(), each.stateAfter);
        auto* offer = Ui().GetDialog<SkinsBattlepassOfferDialog>();
        EXPECT_EQ(offer != nullptr && offer->IsActive(), each.offer);
        if (offer != nullptr && offer->IsActive()) {
            offer->Close();
        }
        panel.Hide();
        ClosePass();
    }
}

// Level 2 needs 70 mutagen of its own after the 110 of levels 0 and 1: the line ends in level
// 2's cell as far down as its share is gathered, reaching further as the mutagen grows, and it
// follows the cell when the list scrolls.
TEST_F(CampHubSkinsPass, TheProgressLineEndsWhereTheMutagenStandsInTheNextLevel) {
    struct Case {
        int mutagen;
        float share;
    };
    float before = -1.0F;
    for (const Case& each : {Case{110, 0.0F}, Case{145, 0.5F}, Case{179, 69.0F / 70.0F}}) {
        SCOPED_TRACE(each.mutagen);
        Held("Mutagen").SetCount(each.mutagen);
        SkinsBattlepassDialog& pass = OpenPass();
        SkinsBattlepassProgressLineWidget& line = LineOf(pass);
        ASSERT_TRUE(Shown(&line));
        SkinsBattlepassLevelWidget* next = CellOf(2);
        ASSERT_NE(next, nullptr);
        EXPECT_NEAR(line.Height(), LineEndIn(line, *next, each.share), 0.5F);
        EXPECT_GT(line.Height(), before) << "more mutagen, a longer line";
        before = line.Height();
        ClosePass();
    }

    SkinsBattlepassDialog& pass = OpenPass();
    SkinsBattlepassProgressLineWidget& line = LineOf(pass);
    const float resting = line.Height();
    engine::RectTransform& content = *line.content;
    const float top = content.AnchoredPosition().y;
    content.SetAnchoredPosition(content.AnchoredPosition() + engine::Vector2{0.0F, 60.0F});
    Frames(2);
    ASSERT_GT(content.AnchoredPosition().y, top + 30.0F) << "the list scrolled down";
    SkinsBattlepassLevelWidget* next = CellOf(2);
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(line.Height(), LineEndIn(line, *next, 69.0F / 70.0F), 0.5F);
    EXPECT_LT(line.Height(), resting - 30.0F) << "scrolled down, the line is shorter";
}

// With the game paused the cells' rewards still pop from nothing to full size, a claimable level
// reward loops its clip, and a claim opens the panel between curtains tinted to the skin, with
// the header in the skin's colours; the shop's skins offer has the same curtains.
TEST_F(CampHubSkinsPass, ThePassAnimatesOnRealTimeAndItsClaimPanelIsTintedToTheSkin) {
    Held("Mutagen").SetCount(60);
    Project<ITimeService>().PauseGame(0.0F);
    Ui().OpenDialogAsync<SkinsBattlepassDialog>().Forget();
    session->RunUntil(
        [&] {
            auto* cell = CellOf(0);
            return cell != nullptr && cell->freeRewardButton->transform()->LocalScale().x < 1.0F;
        },
        30, kFrame);
    SkinsBattlepassLevelWidget* first = CellOf(0);
    ASSERT_NE(first, nullptr);
    EXPECT_LT(first->freeRewardButton->transform()->LocalScale().x, 1.0F) << "it pops in";
    Frames(40);
    first = CellOf(0);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->freeRewardButton->transform()->LocalScale().x, 1.0F, 1e-3F);
    SkinsBattlepassRewardButton& free = *first->freeRewardButton;
    ASSERT_EQ(free.ShownState(), 1);
    ASSERT_NE(free.animationPlayer.Get(), nullptr);
    EXPECT_TRUE(free.animationPlayer->IsPlayingClip(free.claimableAnimation.clip.Get()));
    SkinsBattlepassRewardButton& premium = *first->premiumRewardButton;
    EXPECT_FALSE(premium.animationPlayer->IsPlayingClip(premium.claimableAnimation.clip.Get()));

    auto* pass = Ui().GetDialog<SkinsBattlepassDialog>();
    ASSERT_NE(pass, nullptr);
    Held("SkinPuzzlePieceCowboy").Add(10, "test");
    SkinsBattlepassPageRewardButton& cowboy = *pass->freeClaimButton;
    ASSERT_EQ(cowboy.ShownState(), SkinsBattlepassPageRewardButton::State::Claimable);
    EXPECT_TRUE(cowboy.animationPlayer->IsPlayingClip(cowboy.claimableAnimation.clip.Get()));
    EXPECT_TRUE(cowboy.claimableBackgroundObject->ActiveSelf());
    cowboy.ForceClick();
    Frames(5);
    SkinsBattlepassClaimWidget& panel = *pass->claimWidget;
    ASSERT_TRUE(Shown(&panel));
    const SkinHueData& tint =
        Project<IConfigsService>().GetSkinConfig(SkinTypeId::Cowboy)->skinHueData;
    for (SkinsBattlepassCurtainWidget* curtain :
         {panel.topCurtain.Get(), panel.bottomCurtain.Get()}) {
        ASSERT_NE(curtain, nullptr);
        const engine::Material* material = curtain->curtainImage->GetMaterial().get();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material, curtain->CurtainMaterial()) << "its own copy";
        EXPECT_FLOAT_EQ(material->GetFloat(SkinsBattlepassCurtainWidget::kHue), tint.hue);
        EXPECT_FLOAT_EQ(material->GetFloat(SkinsBattlepassCurtainWidget::kSaturation),
                        tint.saturation);
        EXPECT_FLOAT_EQ(material->GetFloat(SkinsBattlepassCurtainWidget::kBrightness),
                        tint.brightness);
    }
    EXPECT_NE(panel.topCurtain->curtainImage->GetMaterial(),
              panel.bottomCurtain->curtainImage->GetMaterial());
    EXPECT_EQ(panel.skinNameBackground->GetColor(), tint.skinNameBackgroundColor);
    EXPECT_EQ(panel.skinNameTopLine->GetColor(), tint.skinNameLinesColor);
    EXPECT_EQ(panel.skinNameBottomLine->GetColor(), tint.skinNameLinesColor);
    EXPECT_EQ(panel.skinUnlockedOutline->GetColor(), tint.skinUnlockedOutlineColor);
    ASSERT_NE(panel.Preview(), nullptr);
    EXPECT_NE(panel.Preview()->gameObject()->Name().find("Cowboy"), std::string::npos);
    Project<ITimeService>().ResumeGame(0.0F);

    // The shop's skins offer, placed in the camp's shop.
    const auto offers = session->World().FindObjectsOfType<SkinsOfferWidget>(true);
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_NE(dynamic_cast<SkinsBattlepassCurtainWidget*>(offers.front()->leftCurtain.Get()),
              nullptr);
    EXPECT_NE(dynamic_cast<SkinsBattlepassCurtainWidget*>(offers.front()->rightCurtain.Get()),
              nullptr);
}

// A tap on a skin short of its pieces opens the preview matching its reward, named for the skin;
// a second preview asked for before the first has loaded replaces it, so one preview shows, the
// last skin's.
TEST_F(CampHubSkinsPass, ASkinShortOfItsPiecesOpensItsPreviewAndOnlyTheLastPreviewShows) {
    SkinsBattlepassDialog& pass = OpenPass();
    SkinsBattlepassPageRewardButton& cowboy = *pass.freeClaimButton;
    ASSERT_EQ(cowboy.ShownState(), SkinsBattlepassPageRewardButton::State::Progress);
    cowboy.ForceClick();
    SkinsBattlepassFreePreviewDialog* free = nullptr;
    session->RunUntil(
        [&] {
            free = Ui().GetDialog<SkinsBattlepassFreePreviewDialog>();
            return free != nullptr && free->IsActive() && free->Preview() != nullptr;
        },
        120, kFrame);
    ASSERT_NE(free, nullptr);
    ASSERT_TRUE(free->IsActive());
    EXPECT_EQ(free->Skin(), SkinTypeId::Cowboy);
    EXPECT_EQ(free->headerText->GetText(), "Free skin");
    const std::string name = free->skinNameText->GetText();
    EXPECT_EQ(name.substr(name.size() - 5), " skin") << name;
    EXPECT_NE(free->descriptionText->GetText().find(name.substr(0, name.size() - 5)),
              std::string::npos)
        << free->descriptionText->GetText();
    ASSERT_NE(free->Preview(), nullptr);
    EXPECT_NE(free->Preview()->gameObject()->Name().find("Cowboy"), std::string::npos);
    free->Close();
    Frames(20);

    ASSERT_FALSE(Project<ITimeService>().GameIsPaused());

    Ui().GetDialogAsync<SkinsBattlepassPremiumPreviewDialog>().Forget();
    session->RunUntil(
        [&] { return Ui().GetDialog<SkinsBattlepassPremiumPreviewDialog>() != nullptr; }, 120,
        kFrame);
    auto* shown = Ui().GetDialog<SkinsBattlepassPremiumPreviewDialog>();
    ASSERT_NE(shown, nullptr);
    SkinsBattlepassPremiumPreviewDialog& premium = *shown;
    premium.Open(SkinTypeId::Swimsuit);
    premium.Open(SkinTypeId::Zombie);
    Frames(60);
    EXPECT_EQ(premium.headerText->GetText(), "Premium skin");
    const auto previews =
        premium.previewParent->gameObject()->GetComponentsInChildren<SkinPreview>(false);
    ASSERT_EQ(previews.size(), 1U);
    EXPECT_EQ(previews.front(), premium.Preview());
    EXPECT_NE(previews.front()->gameObject()->Name().find("Zombie"), std::string::npos)
        << previews.front()->gameObject()->Name();
    EXPECT_TRUE(Project<ITimeService>().GameIsPaused()) << "an offer holds the game";
    premium.Close();
    Frames(20);
    EXPECT_FALSE(Project<ITimeService>().GameIsPaused()) << "opened twice, closed once";
}

// A preview shown in an offer that holds the game appears, then its figure poses in the skin
// and settles into the idle loop: the preview's appear clip starts the sequence by its event,
// on real time.
TEST_F(CampHubSkinsPass, AShownPreviewPosesInItsSkinThenIdlesWhileTheGameIsHeld) {
    Ui().GetDialogAsync<SkinsBattlepassPremiumPreviewDialog>().Forget();
    session->RunUntil(
        [&] { return Ui().GetDialog<SkinsBattlepassPremiumPreviewDialog>() != nullptr; }, 120,
        kFrame);
    auto* premium = Ui().GetDialog<SkinsBattlepassPremiumPreviewDialog>();
    ASSERT_NE(premium, nullptr);
    premium->Open(SkinTypeId::Zombie);
    session->RunUntil([&] { return premium->Preview() != nullptr; }, 120, kFrame);
    SkinPreview* preview = premium->Preview();
    ASSERT_NE(preview, nullptr);
    AnimancerSequence* sequence = preview->animancerSequence.Get();
    ASSERT_NE(sequence, nullptr);
    ASSERT_NE(sequence->animationPlayer.Get(), nullptr);
    ASSERT_EQ(sequence->clips.size(), 2U);
    const engine::AnimationPlayer& figure = *sequence->animationPlayer;
    const engine::AnimationClip* pose = sequence->clips.front().clip.Get();
    const engine::AnimationClip* idle = preview->idleClip.clip.Get();
    ASSERT_NE(pose, nullptr);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(pose->name, "SkinPreview_Pose");
    EXPECT_EQ(sequence->clips.back().clip.Get(), idle) << "the sequence ends in the idle loop";

    session->RunUntil([&] { return figure.IsPlayingClip(pose); }, 60, kFrame);
    EXPECT_TRUE(figure.IsPlayingClip(pose)) << "posing once the preview has appeared";
    EXPECT_TRUE(Project<ITimeService>().GameIsPaused()) << "an offer holds the game";
    // The pose, then the idle's cross-fade.
    Frames(static_cast<int>((pose->length + sequence->clips.back().fadeDuration) / kFrame) + 10);
    EXPECT_TRUE(figure.IsPlayingClip(idle));
    EXPECT_FALSE(figure.IsPlayingClip(pose));
    premium->Close();
    Frames(20);
}

}  // namespace
}  // namespace game
