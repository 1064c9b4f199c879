/*
 * Shows the equipped artifacts in fixed slot buttons and the configured artifacts in a list of
 * pooled buttons. OnEnable fills both; the list arrives through a coroutine that waits on the pool
 * for each button. Clicks change the equipment through the facade and then redraw from it, so the
 * page keeps no equipment state of its own. CleanUp returns the pooled buttons and raises
 * generation_, by which a fill still waiting learns that it is out of date.
 */
#include "debug/panel/DebugTabArtifacts.h"

#if ASHCAMP_DEBUG_TOOLS

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "debug/panel/TitledDescriptionDebugButton.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/EnumInfo.h"
#include "items/artifacts/IArtifactsFacade.h"

namespace game::debugpanel {

void DebugTabArtifacts::Describe(engine::Schema<DebugTabArtifacts>& s) {
    s.Base<DebugTab>();
    s.Field("artifactsLayout", &DebugTabArtifacts::artifactsLayout);
    s.Field("unequippedColor", &DebugTabArtifacts::unequippedColor);
    s.Field("equippedColor", &DebugTabArtifacts::equippedColor);
    s.Field("leftSlots", &DebugTabArtifacts::leftSlots);
    s.Field("rightSlots", &DebugTabArtifacts::rightSlots);
    s.Field("centerSlotButton", &DebugTabArtifacts::centerSlotButton);
}

void DebugTabArtifacts::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabArtifacts::Construct);
}

void DebugTabArtifacts::Construct(IArtifactsFacade& artifactsFacade, IUiPool& uiPool,
                                  IConfigsService& configs) {
    artifacts_ = &artifactsFacade;
    uiPool_ = &uiPool;
    configs_ = &configs;
}

void DebugTabArtifacts::OnEnable() {
    DebugTab::OnEnable();
    // Construct sets all three services together, so this one check stands for the pool and the
    // configs too.
    if (artifacts_ == nullptr) {
        return;
    }
    RefreshEquippedArtifacts();
    PopulateArtifacts().Forget();
}

void DebugTabArtifacts::OnDisable() {
    DebugTab::OnDisable();
    CleanUp();
}

void DebugTabArtifacts::RefreshEquippedArtifacts() {
    std::vector<TitledDescriptionDebugButton*> all;
    for (const auto& slot : leftSlots) {
        all.push_back(slot.Get());
    }
    for (const auto& slot : rightSlots) {
        all.push_back(slot.Get());
    }
    // Unset references go in as null and are skipped by the loop below.
    all.push_back(centerSlotButton.Get());
    // An emptied slot keeps no click: its last artifact may sit in another slot now.
    for (TitledDescriptionDebugButton* slot : all) {
        if (slot != nullptr) {
            slot->CleanOnClickSubscriptions();
            slot->SetBackgroundColor(unequippedColor);
            slot->SetTitle(kEmptySlot);
            slot->SetDescription("");
        }
    }
    const auto fill = [this](const std::vector<engine::Ref<TitledDescriptionDebugButton>>& slots,
                             ArtifactSlotTypeId kind) {
        // Index of the next free button; it moves on only when an artifact was placed or the
        // button is unset. With two buttons and artifacts A, B, C where A has no configuration, A
        // fails and next stays 0, B takes button 0 and C takes button 1.
        std::size_t next = 0;
        // Artifacts beyond the slot buttons are not shown; one left out takes no slot.
        for (const ArtifactTypeId type : artifacts_->GetEquippedArtifacts(kPlayerOwner, kind)) {
            if (next >= slots.size()) {
                break;
            }
            TitledDescriptionDebugButton* slot = slots[next].Get();
            if (slot == nullptr || SetupSlotButton(*slot, type)) {
                ++next;
            }
        }
    };
    fill(leftSlots, ArtifactSlotTypeId::Left);
    fill(rightSlots, ArtifactSlotTypeId::Right);
    if (TitledDescriptionDebugButton* center = centerSlotButton.Get()) {
        // One button serves this kind, so with several artifacts the last one that has a
        // configuration stays on it.
        for (const ArtifactTypeId type :
             artifacts_->GetEquippedArtifacts(kPlayerOwner, ArtifactSlotTypeId::Center)) {
            SetupSlotButton(*center, type);
        }
    }
}

bool DebugTabArtifacts::SetupSlotButton(TitledDescriptionDebugButton& slotButton,
                                        ArtifactTypeId artifactTypeId) {
    const auto config = configs_->GetArtifactConfig(artifactTypeId);
    if (config == nullptr) {
        engine::log::Error("DebugTabArtifacts: no configuration for the artifact " +
                           std::string(EnumName(artifactTypeId).value_or("?")));
        return false;
    }
    slotButton.SetTitle(config->Name);
    slotButton.SetDescription(config->Description);
    slotButton.SetBackgroundColor(equippedColor);
    // Clearing first leaves one handler on the button, however often the slot is set up again.
    slotButton.CleanOnClickSubscriptions();
    // Unlike Toggle, a slot click has no list button at hand to recolour, so the whole list is
    // returned and filled again.
    slotButton.OnClick.Subscribe([this, artifactTypeId] {
        artifacts_->UnequipArtifact(kPlayerOwner, artifactTypeId);
        CleanUp();
        RefreshEquippedArtifacts();
        PopulateArtifacts().Forget();
    });
    return true;
}

// The watch and the generation are taken at the call, so the coroutine can compare the fill it
// belongs to with the current one after each wait.
engine::Task<void> DebugTabArtifacts::PopulateArtifacts() {
    return Populate(Watch(), generation_);
}

// The pool hands buttons out over frames; a cleanup meanwhile puts the late ones back.
engine::Task<void> DebugTabArtifacts::Populate(engine::LifetimeWatch alive, int generation) {
    engine::Transform* layout = artifactsLayout.Get();
    if (layout == nullptr) {
        co_return;
    }
    const auto configs = configs_->GetAllArtifactConfigs();
    for (const auto& config : configs) {
        if (config == nullptr) {
            continue;
        }
        if (config->TypeId == ArtifactTypeId::Unknown) {
            engine::log::Error("DebugTabArtifacts: an artifact configuration without a kind");
            continue;
        }
        TitledDescriptionDebugButton* button =
            co_await uiPool_->TakeWidget<TitledDescriptionDebugButton>(kButtonTemplate, *layout);
        // This check must stay ahead of the next: once the tab is gone, generation_ and uiPool_
        // can't be read.
        if (alive.Expired()) {
            co_return;
        }
        // A fill started at generation 3 finds 4 after one CleanUp. Its button isn't in
        // artifactButtons_ yet, so no other code would return it.
        if (generation != generation_) {
            uiPool_->Put(button);
            co_return;
        }
        // No button ends the whole fill, not just this entry.
        if (button == nullptr) {
            co_return;
        }
        const ArtifactTypeId type = config->TypeId;
        button->SetTitle(config->Name);
        button->SetDescription(config->Description);
        // Asked after the wait, so an artifact equipped meanwhile gets the right colour.
        button->SetBackgroundColor(artifacts_->IsEquipped(kPlayerOwner, type) ? equippedColor
                                                                              : unequippedColor);
        button->CleanOnClickSubscriptions();
        button->OnClick.Subscribe([this, button, type] { Toggle(*button, type); });
        artifactButtons_.push_back(button);
    }
}

// A refused equip leaves the button's colour alone. The slots are redrawn in each case, while the
// list stays in place with its buttons.
void DebugTabArtifacts::Toggle(TitledDescriptionDebugButton& button, ArtifactTypeId type) {
    if (artifacts_->IsEquipped(kPlayerOwner, type)) {
        artifacts_->UnequipArtifact(kPlayerOwner, type);
        button.SetBackgroundColor(unequippedColor);
    } else if (artifacts_->EquipArtifact(kPlayerOwner, type)) {
        button.SetBackgroundColor(equippedColor);
    }
    RefreshEquippedArtifacts();
}

// Raises the generation first, so a waiting fill is out of date from here on. Clicks are cleared
// before the buttons go back, since their handlers hold this tab. Emptying the list at the end
// keeps a second call from returning the same buttons twice.
void DebugTabArtifacts::CleanUp() {
    ++generation_;
    for (const auto& slot : leftSlots) {
        if (TitledDescriptionDebugButton* button = slot.Get()) {
            button->CleanOnClickSubscriptions();
        }
    }
    for (const auto& slot : rightSlots) {
        if (TitledDescriptionDebugButton* button = slot.Get()) {
            button->CleanOnClickSubscriptions();
        }
    }
    if (TitledDescriptionDebugButton* center = centerSlotButton.Get()) {
        center->CleanOnClickSubscriptions();
    }
    for (TitledDescriptionDebugButton* button : artifactButtons_) {
        button->CleanOnClickSubscriptions();
    }
    if (uiPool_ != nullptr) {
        uiPool_->Put(artifactButtons_);
    }
    artifactButtons_.clear();
}

}  // namespace game::debugpanel

#endif
