/*
 * Starts a camp session and gives tests a handle on its debug panel. Boot runs the session up to
 * the harvesting state, sets the remote debug flag and then calls Find, which fills the panel and
 * tab pointers that OpenPanel and the tests rely on. The remaining helpers step the loop in
 * sixtieths of a second or read back stored data, colours and the states passed through.
 */
#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <filesystem>
#include <string>

#include "config/IRemoteGameConfigSource.h"
#include "debug/panel/DebugDialog.h"
#include "debug/panel/DebugTabGeneral.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/core/Button.h"

// A camp with the debug panel as every gameplay scene of a tools build places it.
namespace game::panel_test {

using PanelDialog = debugpanel::DebugDialog;
using debugpanel::DebugTabGeneral;

constexpr float kStep = 1.0F / 60.0F;

class DebugPanelSession : public session_test::Session {
protected:
    explicit DebugPanelSession(const std::filesystem::path& data = ASHCAMP_SOURCE_DIR "/data")
        : Session(data, NoAds()) {}

    // The asserts leave only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    void Boot(int debugEnabled) {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        // As the maker's values land after the scene is up.
        Project<IRemoteGameConfigSource>().CurrentRemoteGameConfig().debugEnabled = debugEnabled;
        ASSERT_NO_FATAL_FAILURE(Find());
    }
    // Run it again after a scene change, as the pointers belong to the scene they were found in.
    void Find() {
        panel = SceneUi().GetDialog<PanelDialog>();
        ASSERT_NE(panel, nullptr);
        tab = panel->GetComponentInChildren<DebugTabGeneral>(true);
        ASSERT_NE(tab, nullptr);
        Frames(2);
    }
    void Frames(int count) { session->Loop().RunFrames(count, kStep); }
    // The extra frame covers truncation: 0.51 seconds is 30.6 steps, cut to 30 and run as 31.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep) + 1); }
    void OpenPanel() {
        panel->hiddenButton->ForceClick();
        Frames(30);
    }
    DebugSaveData& Stored() { return *Project<ISaveDataService>().LoadData<DebugSaveData>(); }
    // Compares exactly and ignores alpha; the control needs an Image of its own.
    static bool Green(engine::Component* control) {
        const engine::Color c = control->GetComponent<engine::Image>()->GetColor();
        return c.r == 0.0F && c.g == 1.0F && c.b == 0.0F;
    }
    // Searches the whole history, so it stays true once a reboot was entered.
    bool Rebooted() const {
        for (const std::string& state : states) {
            if (state == "RebootGameState") {
                return true;
            }
        }
        return false;
    }

    PanelDialog* panel = nullptr;
    DebugTabGeneral* tab = nullptr;
};

}  // namespace game::panel_test

#endif
