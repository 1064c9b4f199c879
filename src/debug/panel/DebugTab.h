#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/core/Button.h"

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game {
class IRemoteGameConfigSource;
class ISaveDataService;
class IUIManager;
class ISounds;
}  // namespace game
namespace game::debugpanel {

// A tab button of the debug panel with its page: clicking it shows its own page and outline
// and hides those of every other tab found when it woke.
class DebugTab : public Button {
public:
    engine::Ref<engine::GameObject> content;          // set in the template
    engine::Ref<engine::GameObject> selectedOutline;  // set in the template

    static void Describe(engine::Schema<DebugTab>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IUIManager& uiManager, ISounds& sounds);
    void ConstructGate(IRemoteGameConfigSource& remoteConfig);

    void OnClicked();
    void SetContentActive(bool active);
    const std::vector<engine::Ref<DebugTab>>& Tabs() const { return tabs_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void Subscribe();
    virtual void Unsubscribe();

    ISaveDataService* SaveDataService() const { return saveDataService_; }
    IUIManager* UIManager() const { return uiManager_; }
    // The maker's values enable debugging: only then do a tab's stored switches count.
    bool DebuggingEnabled() const;
    // Attaches the handler to the button's click, held in `into`; a missing button gets none.
    static void WhenClicked(std::vector<engine::ScopedSubscription>& into,
                            const engine::Ref<Button>& button, std::function<void()> handler);
    // A switch shows its state by its own image: green on, red off.
    static void ShowSwitch(engine::Component* control, bool on);

private:
    std::vector<engine::Ref<DebugTab>> tabs_;
    ISaveDataService* saveDataService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IRemoteGameConfigSource* remoteConfig_ = nullptr;
    engine::ScopedSubscription clicked_;
};

}  // namespace game::debugpanel

#endif
