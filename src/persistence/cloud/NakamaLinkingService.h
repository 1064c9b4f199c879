#pragma once

#include <optional>

#include "engine/di/Declarations.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/cloud/INakamaLinkingService.h"

namespace game {

// Links the signed-in Google identity to the device's backend account. When the identity
// already has an account, the player may switch the device to it: the device's cloud-synced
// records are then marked to be replaced by the account's cloud records, which happens once
// those are in hand.
//
// Each LinkAccount keeps its callback in place of the earlier one; the pending exchange is
// answered exactly once, through the latest callback, and later dialog choices are ignored.
class NakamaLinkingService final : public INakamaLinkingService {
public:
    static constexpr float CURTAIN_FADE_SECONDS = 0.2F;

    using Deps = engine::Deps<gamekit::IAuthService, gamekit::IAccountLinkingService,
                              ISaveDataService, UIManagerProvider, ILoadingCurtain,
                              gamekit::ISessionService, ILocalizationService>;
    using Contracts = engine::Contracts<INakamaLinkingService>;

    NakamaLinkingService(gamekit::IAuthService& authService,
                         gamekit::IAccountLinkingService& accountLinking,
                         ISaveDataService& saveDataService, UIManagerProvider& uiManagerProvider,
                         ILoadingCurtain& loadingCurtain, gamekit::ISessionService& sessionService,
                         ILocalizationService& localizationService);

    engine::Task<void> LinkAccount(Completion onComplete) override;

private:
    engine::Task<void> Link();
    engine::Task<void> DisplayConflictPopup();
    void OnSignIn();
    void OnCancel();
    engine::Task<void> Login();
    // Logout, login, then the device's records await replacement; false when the kit refused a
    // step.
    engine::Task<bool> SwitchAccount();
    engine::Task<void> DisplayFailPopup();
    void OnFailPopupClosed();
    void MarkUserLoggedIn();
    void Answer(AccountLinkResult result);

    gamekit::IAuthService& authService_;
    gamekit::IAccountLinkingService& accountLinking_;
    ISaveDataService& saveDataService_;
    UIManagerProvider& uiManagerProvider_;
    ILoadingCurtain& loadingCurtain_;
    gamekit::ISessionService& sessionService_;
    ILocalizationService& localizationService_;

    // Set while an exchange waits for its answer.
    std::optional<Completion> onComplete_;
    // One account switch per exchange: its outcome is the exchange's answer.
    bool switchStarted_ = false;
};

}  // namespace game
