/*
 * Builds the two pages of an NPC's introduction, a greeting and a claim, from texts the subclass
 * provides. Create loads the portrait first, then fills both states and stores them for the
 * sequencer's readers. A portrait that cannot be had is logged and left out, so it does not stop
 * the conversation.
 */
#include "objectives/popups/NpcFeaturePopup.h"

#include <exception>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/EnumInfo.h"
#include "objectives/popups/IPopupFactory.h"

namespace game {

NpcFeaturePopup::NpcFeaturePopup(NpcTypeId npc, SpeechBubbleNewFeatureType type,
                                 IPopupFactory& popupFactory, IAssets& assets,
                                 ILocalizationService& localization,
                                 IConfigsService& configsService)
    : npc_(npc),
      type_(type),
      popupFactory_(popupFactory),
      assets_(assets),
      localization_(localization),
      configsService_(configsService) {}

// The states are stored only after the portrait load has finished. Calling it again replaces the
// pages instead of adding to them.
engine::Task<IPopupSequencer*> NpcFeaturePopup::Create() {
    const std::optional<PopupAvatar> portrait = co_await LoadPortrait();
    const Texts texts = PageTexts();
    PopupState introduction = popupFactory_.CreateState();
    introduction.SetHeader(texts.title)
        .SetDescription(localization_.GetLocalizedString(texts.introduction))
        .SetButtonText(localization_.GetLocalizedString("NEXT"));
    PopupState claim = popupFactory_.CreateState();
    // Only this page carries the callback and the rewards icon. The callback captures this, so the
    // popup has to live as long as its pages can be clicked.
    claim.SetHeader(texts.title)
        .SetDescription(localization_.GetLocalizedString(texts.claim))
        .SetButtonText(localization_.GetLocalizedString("CLAIM"))
        .AddCallback([this] { OnClaimClicked(); })
        .SetRewardsIcon(type_);
    if (portrait.has_value()) {
        introduction.SetAvatar(*portrait);
        claim.SetAvatar(*portrait);
    }
    states_ = {std::move(introduction), std::move(claim)};
    co_return this;
}

// Three failures end in an empty result, each with its own log line: no config or an empty avatar
// key, a load that throws, and a load that yields null.
engine::Task<std::optional<PopupAvatar>> NpcFeaturePopup::LoadPortrait() {
    const std::string npc = EnumText(npc_);
    ConfigPtr<NpcConfig> config = configsService_.GetNpcConfig(npc_);
    if (config == nullptr || config->avatar.empty()) {
        engine::log::Error("[NpcFeaturePopup] " + npc +
                           " has no portrait configured; its pages show none");
        co_return std::nullopt;
    }
    std::shared_ptr<const engine::Template> prefab;
    // Only the load sits inside the try. Exceptions derived from std::exception become a missing
    // portrait; others pass on to whoever awaits Create.
    try {
        prefab = co_await assets_.LoadAsync<const engine::Template>(config->avatar,
                                                                    IAssets::kCommonCategory);
    } catch (const std::exception& error) {
        engine::log::Error("[NpcFeaturePopup] the portrait of " + npc + " did not load (" +
                           error.what() + "); its pages show none");
        co_return std::nullopt;
    }
    if (prefab == nullptr) {
        engine::log::Error("[NpcFeaturePopup] the portrait \"" + config->avatar + "\" of " + npc +
                           " is not a template; its pages show none");
        co_return std::nullopt;
    }
    co_return PopupAvatar{prefab, npc_};
}

}  // namespace game
