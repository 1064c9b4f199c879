#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/AssetReference.h"
#include "debug/IDiagnosisOverlay.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {
class ScrollRect;
class Text;
class Transform;
template <typename T>
class Schema;
}  // namespace engine

namespace game {

class Button;
class DiagnosisBlockWidget;
class IAssets;
class IDiagnosisInfo;
class IDiagnosisRepository;
class IDiagnosisService;

// Lists the repository's timing samples, one row per name, and the game's loading time.
// It listens only while shown: hiding it (its close button) destroys every row, and each
// Display builds them again in the repository's order.
class DiagnosisOverlay final : public engine::Component,
                               public IDiagnosisOverlay,
                               public engine::IInjectable {
public:
    using Contracts = engine::Contracts<IDiagnosisOverlay>;

    AssetReference diagnosisBlockAsset;
    engine::Ref<engine::Transform> holder;
    engine::Ref<engine::Text> loadingTimeText;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<Button> closeButton;

    static void Describe(engine::Schema<DiagnosisOverlay>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IDiagnosisRepository& diagnosisRepository, IDiagnosisService& diagnosisService,
                   IAssets& assets);

    void Display() override;

    const std::map<std::string, engine::Ref<DiagnosisBlockWidget>, std::less<>>& Rows() const {
        return diagnosisBlockWidgets_;
    }
    // Scroll refreshes that ran to the end (a newer row cancels an older one's).
    int ScrollRefreshes() const { return scrollRefreshes_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Task<void> Rebuild();
    engine::Task<void> AddRow(std::shared_ptr<const IDiagnosisInfo> diagnosisInfo);
    engine::Task<void> RefreshScrollPosition(engine::CancellationToken token);
    void RefreshRow(const IDiagnosisInfo& diagnosisInfo);
    void ClearList();
    std::shared_ptr<const IDiagnosisInfo> Stored(const IDiagnosisInfo& diagnosisInfo) const;

    IDiagnosisRepository* diagnosisRepository_ = nullptr;
    IDiagnosisService* diagnosisService_ = nullptr;
    IAssets* assets_ = nullptr;
    std::map<std::string, engine::Ref<DiagnosisBlockWidget>, std::less<>> diagnosisBlockWidgets_;
    std::optional<engine::CancellationTokenSource> scrollRectCts_;
    engine::SubscriptionBag listening_;
    int scrollRefreshes_ = 0;
};

}  // namespace game
