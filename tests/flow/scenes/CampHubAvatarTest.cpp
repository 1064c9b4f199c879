/*
 * Boots the camp on a save written by the fixture and checks what the hub player's rig wears and
 * what the skins offer, button and dialog show. BootWearing stores the records, starts the session
 * and sets the player; the avatar tests then compare the rig's parts, read by Worn, with names
 * built by Outfit. Two further fixtures cover the skins button, locked and open. BootWearing has
 * to run before any lookup, since the rig, services and widgets come from the running session.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/records/SkinConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "liveops/SkinsButton.h"
#include "persistence/records/InventorySaveData.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/rig/Rig.h"
#include "player/rig/RigPart.h"
#include "player/skins/DefaultSkinWidget.h"
#include "player/skins/ISkinsFacade.h"
#include "player/skins/SkinsDialog.h"
#include "player/skins/SkinsGridWidget.h"
#include "player/skins/SkinsWidget.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/NestsLockedData.h"
#include "ui/dialogs/InfoText.h"

namespace game {
namespace {

constexpr const char* kScoutShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
constexpr const char* kWorkGloves = "4ca051cd-ca11-5a30-bb97-370b05ab1da5";

// The camp with the hub player of a save that holds the Scout shirt (worn) and the Work
// gloves (in the bag), wearing the skin the test stores.
class CampHubAvatar : public session_test::HubStage {
protected:
    CampHubAvatar() = default;
    explicit CampHubAvatar(const std::filesystem::path& dataFolder) : HubStage(dataFolder) {}

    // Everything is stored before Start, so the session comes up on this save. A failed ASSERT
    // returns only from this method, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE;
    // otherwise a test would go on with player unset.
    void BootWearing(SkinTypeId skin) {
        StoreEveryRecord();
        StoreHubPlayer({});
        InventorySaveData inventory;
        inventory.inventoryItems.emplace_back("shirt-1", kScoutShirt, QualityGrade{}, false, 1);
        inventory.inventoryItems.emplace_back("gloves-1", kWorkGloves, QualityGrade{}, false, 1);
        // Must repeat the id of an item listed above. The gloves get no such link, so they stay
        // unworn and their slot shows the skin's own part.
        inventory.playerEquipmentData.equippedShirtItem = std::string("shirt-1");
        inventory.equippedSkinId = skin;
        engine::WriteBatch batch;
        batch.SetString(InventorySaveData::Type().Key(),
                        InventorySaveData::Type().Write(inventory));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        Frames(3);
        player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
    }
    // The object worn in each clothing slot of the hub player's avatar.
    std::map<ItemType, std::string> Worn() {
        std::map<ItemType, std::string> worn;
        Rig* rig = PlayerBehaviour::Instance()->GetComponentInChildren<Rig>(true);
        EXPECT_NE(rig, nullptr);
        for (const ItemType slot : {ItemType::Head, ItemType::Shirt, ItemType::Pants,
                                    ItemType::Gloves, ItemType::Boots}) {
            RigPart* part = rig != nullptr ? rig->GetRigPart(slot) : nullptr;
            // An empty slot still gets an entry, so the map holds all five slots and a failed
            // comparison shows which one is bare. Without a rig all five read "nothing".
            worn[slot] = part != nullptr ? part->gameObject()->Name() : "nothing";
        }
        return worn;
    }
    // Outfit("Toxic") maps Head to "Skin_Toxic_Head", Shirt to "Skin_Toxic_Shirt" and so on; a
    // test overwrites single slots for worn items.
    static std::map<ItemType, std::string> Outfit(const std::string& skin) {
        return {{ItemType::Head, "Skin_" + skin + "_Head"},
                {ItemType::Shirt, "Skin_" + skin + "_Shirt"},
                {ItemType::Pants, "Skin_" + skin + "_Pants"},
                {ItemType::Gloves, "Skin_" + skin + "_Gloves"},
                {ItemType::Boots, "Skin_" + skin + "_Boots"}};
    }
};

TEST_F(CampHubAvatar, TheHubPlayerWearsTheSavedShirtAndPuttingOnGlovesSwapsOnlyThem) {
    ASSERT_NO_FATAL_FAILURE(BootWearing(SkinTypeId::Default));
    std::map<ItemType, std::string> expected = Outfit("Default");
    expected[ItemType::Shirt] = "RigPart_ScoutShirt";
    EXPECT_EQ(Worn(), expected);
    Rig* rig = player->GetComponentInChildren<Rig>(true);
    // Kept to compare by address at the end: a rebuilt shirt could carry the same name and pass
    // the Worn check unnoticed.
    const RigPart* shirt = rig->GetRigPart(ItemType::Shirt);

    Equipment* gloves = Project<IInventory>().FindItem("gloves-1");
    ASSERT_NE(gloves, nullptr);
    Project<IPlayerCoreFacade>().Equipment().Equip(*gloves);
    Frames(2);
    expected[ItemType::Gloves] = "RigPart_WorkGloves";
    EXPECT_EQ(Worn(), expected);
    EXPECT_EQ(rig->GetRigPart(ItemType::Shirt), shirt) << "the shirt was not rebuilt";
}

TEST_F(CampHubAvatar, AToxicSaveBootsInTheSkinAndKeepsItAcrossASaveAndAReboot) {
    ASSERT_NO_FATAL_FAILURE(BootWearing(SkinTypeId::Toxic));
    EXPECT_EQ(Project<IPlayerCoreFacade>().Skins().GetEquippedSkin(), SkinTypeId::Toxic);
    // The save still has the shirt equipped, yet its slot is expected to read "Skin_Toxic_Shirt":
    // this skin covers worn items, where the default one lets "RigPart_ScoutShirt" show.
    EXPECT_EQ(Worn(), Outfit("Toxic"));
    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    Frames(3);
    EXPECT_EQ(Project<IPlayerCoreFacade>().Skins().GetEquippedSkin(), SkinTypeId::Toxic);
    EXPECT_EQ(Worn(), Outfit("Toxic"));
}

TEST_F(CampHubAvatar, WhileTheFirstPageIsIncompleteOnlyItsSkinsAreOffered) {
    ASSERT_NO_FATAL_FAILURE(BootWearing(SkinTypeId::Default));
    ISkinsOfferService& offer = Project<ISkinsFacade>().Offer();
    offer.RefreshLockedSkins();
    std::vector<SkinTypeId> offered;
    for (const auto& skin : offer.SkinConfigs()) {
        offered.push_back(skin->typeId);
    }
    EXPECT_EQ(offered, (std::vector<SkinTypeId>{SkinTypeId::Swimsuit, SkinTypeId::Cowboy}));
    // Being offered does not mean being ready to wear: Cowboy is in the list above but cannot be
    // equipped yet.
    EXPECT_FALSE(Project<ISkinsFacade>().Unlock().CanBeEquipped(SkinTypeId::Cowboy));
}

// Bases are built in the order listed, so NestsLockedData exists before data.Root() is passed to
// CampHubAvatar, and it is destroyed after it. Swapping them would read data before its
// construction.
class CampHubBeforeNests : private session_test::NestsLockedData, public CampHubAvatar {
protected:
    CampHubBeforeNests() : CampHubAvatar(data.Root()) {}
};

TEST_F(CampHubBeforeNests, TheSkinsButtonShowsItsLockAndOnlySaysToProgress) {
    ASSERT_NO_FATAL_FAILURE(BootWearing(SkinTypeId::Default));
    auto* button = Named<SkinsButton>("SkinsButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->lockedImage.Get()->gameObject()->ActiveSelf());
    button->ForceClick();
    Frames(10);
    auto* dialog = Named<SkinsDialog>("SkinsDialog");
    ASSERT_NE(dialog, nullptr);
    // The dialog object can be found while closed, so finding it proves nothing; its active state
    // tells whether the click opened it.
    EXPECT_FALSE(dialog->IsActive());
    // Counts exact matches, so neither silence (0) nor the message shown twice (2) passes.
    int said = 0;
    for (const InfoText* info : session->World().FindObjectsOfType<InfoText>(false)) {
        said += info->text.Get()->GetText() == "Progress further to reach this expedition" ? 1 : 0;
    }
    EXPECT_EQ(said, 1);
}

// The shipped data unlocks the zombie nests, which the skins screen waits for.
class CampHubWithNests : public CampHubAvatar {};

TEST_F(CampHubWithNests, TheSkinsButtonOpensTheGridOfTheDefaultLookAndEveryPassSkin) {
    ASSERT_NO_FATAL_FAILURE(BootWearing(SkinTypeId::Default));
    auto* button = Named<SkinsButton>("SkinsButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->lockedImage.Get()->gameObject()->ActiveSelf());
    button->ForceClick();
    Frames(60);
    auto* dialog = Named<SkinsDialog>("SkinsDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsActive());
    SkinsGridWidget* grid = dialog->gridWidget.Get();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->gameObject()->ActiveSelf());
    ASSERT_NE(grid->DefaultCell(), nullptr);
    EXPECT_TRUE(grid->DefaultCell()->equippedGameObject.Get()->ActiveSelf());
    // Ends the test on a wrong count, because front() and back() below need a non-empty list.
    ASSERT_EQ(grid->SkinCells().size(), 8u);
    // The first page's free skin, its page open and none of its shards held.
    SkinsWidget* first = grid->SkinCells().front().Get();
    EXPECT_EQ(first->Skin()->typeId, SkinTypeId::Cowboy);
    EXPECT_EQ(first->progressText.Get()->GetText(),
              "0/" + std::to_string(first->Skin()->requiredAmount));
    EXPECT_TRUE(grid->SkinCells().back().Get()->lockedGameObject.Get()->ActiveSelf());
}

}  // namespace
}  // namespace game
