/*
 * Rows arrive by two routes, a full rebuild from Display and single additions from the
 * repository's added event, and both go through AddRow, which loads the template, places the row
 * and scrolls. Enabling subscribes; disabling drops the subscriptions and the rows, so the close
 * button only has to deactivate the object. Loading is asynchronous, so the coroutines check again
 * after a wait that the component still exists. The routes share the map from sample name to row,
 * which updates and clearing also work from.
 */
#include "debug/diagnosis/DiagnosisOverlay.h"

#include <utility>
#include <vector>

#include "assets/IAssets.h"
#include "debug/DiagnosisBlockWidget.h"
#include "debug/diagnosis/DiagnosisInfo.h"
#include "debug/diagnosis/IDiagnosisRepository.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/format/NumberText.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/utils/RectExtensions.h"
#include "ui/core/Button.h"

namespace game {

void DiagnosisOverlay::Describe(engine::Schema<DiagnosisOverlay>& s) {
    s.Field("diagnosisBlockAsset", &DiagnosisOverlay::diagnosisBlockAsset);
    s.Field("holder", &DiagnosisOverlay::holder);
    s.Field("loadingTimeText", &DiagnosisOverlay::loadingTimeText);
    s.Field("scrollRect", &DiagnosisOverlay::scrollRect);
    s.Field("closeButton", &DiagnosisOverlay::closeButton);
}

void DiagnosisOverlay::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DiagnosisOverlay::Construct);
}

void DiagnosisOverlay::Construct(IDiagnosisRepository& diagnosisRepository,
                                 IDiagnosisService& diagnosisService, IAssets& assets) {
    diagnosisRepository_ = &diagnosisRepository;
    diagnosisService_ = &diagnosisService;
    assets_ = &assets;
}

// Construct must have run before this for repository events to be heard, since nothing else
// subscribes to them.
void DiagnosisOverlay::OnEnable() {
    if (diagnosisRepository_ != nullptr) {
        listening_.Add(diagnosisRepository_->OnDiagnosisAdded(),
                       [this](const IDiagnosisInfo& added) { AddRow(Stored(added)).Forget(); });
        listening_.Add(diagnosisRepository_->OnDiagnosisUpdated(),
                       [this](const IDiagnosisInfo& updated) { RefreshRow(updated); });
    }
    if (Button* button = closeButton.Get()) {
        listening_.Add(button->OnClick, [this] { gameObject()->SetActive(false); });
    }
}

void DiagnosisOverlay::OnDisable() {
    listening_.Clear();
    ClearList();
}

void DiagnosisOverlay::Update() {
    if (engine::Text* text = loadingTimeText.Get(); text != nullptr && diagnosisService_) {
        const double seconds = diagnosisService_->GetLoadingTime().TotalSeconds();
        text->SetText(engine::FormatFixedInvariant(seconds, 2) + " seconds");
    }
}

// Activation comes first because Rebuild and AddRow stop when the component is not enabled.
// Clearing then keeps a second Display on an open overlay from leaving old rows behind.
void DiagnosisOverlay::Display() {
    gameObject()->SetActive(true);
    ClearList();
    Rebuild().Forget();
}

// One row after another, each waited for, so rows stand in the repository's order.
engine::Task<void> DiagnosisOverlay::Rebuild() {
    if (diagnosisRepository_ == nullptr) {
        co_return;
    }
    // Copied because GetDiagnosisInfo returns the live map and the loop below is suspended between
    // rows, when a Register or Remove could change that map. The shared pointers also keep the
    // entries alive.
    std::vector<std::shared_ptr<const IDiagnosisInfo>> samples;
    for (const auto& [name, info] : diagnosisRepository_->GetDiagnosisInfo()) {
        samples.push_back(info);
    }
    const engine::Ref<DiagnosisOverlay> self(this);
    for (std::shared_ptr<const IDiagnosisInfo>& sample : samples) {
        // The reference is tested before IsActiveAndEnabled, because the component may have been
        // destroyed while the previous row was awaited.
        if (self.Get() == nullptr || !IsActiveAndEnabled()) {
            co_return;
        }
        co_await AddRow(std::move(sample));
    }
}

// The repository raises its events with its own stored entry; rows keep that entry alive.
std::shared_ptr<const IDiagnosisInfo> DiagnosisOverlay::Stored(
    const IDiagnosisInfo& diagnosisInfo) const {
    const auto& samples = diagnosisRepository_->GetDiagnosisInfo();
    if (const auto found = samples.find(diagnosisInfo.SampleName()); found != samples.end()) {
        return found->second;
    }
    // Without a stored entry under this name the sample is copied, since the event lends only a
    // reference and AddRow needs the data after its waits.
    return std::make_shared<DiagnosisInfo>(diagnosisInfo.SampleName(), diagnosisInfo.ElapsedTime());
}

engine::Task<void> DiagnosisOverlay::AddRow(std::shared_ptr<const IDiagnosisInfo> diagnosisInfo) {
    engine::Transform* parent = holder.Get();
    if (parent == nullptr || Extensions::RectTransform(*parent) == nullptr) {
        engine::log::Error(
            "[DiagnosisOverlay] Given transform is not a rect transform: the rows' "
            "holder of " +
            Name() + " must be one");
        co_return;
    }
    if (assets_ == nullptr || diagnosisInfo == nullptr) {
        co_return;
    }
    const engine::Ref<DiagnosisOverlay> self(this);
    std::shared_ptr<const engine::Template> prefab;
    try {
        prefab = co_await assets_->LoadAsync<const engine::Template>(diagnosisBlockAsset,
                                                                     IAssets::kCommonCategory);
    } catch (const std::exception& error) {
        engine::log::Error("[DiagnosisOverlay] the row template " +
                           diagnosisBlockAsset.AssetGUID() + " did not load: " + error.what());
        co_return;
    }
    // Hidden while the template loaded: the list was cleared and stays empty.
    if (self.Get() == nullptr || !IsActiveAndEnabled() || holder.Get() != parent) {
        co_return;
    }
    if (prefab == nullptr) {
        engine::log::Error("[DiagnosisOverlay] the row template " +
                           diagnosisBlockAsset.AssetGUID() + " is not a template");
        co_return;
    }
    DiagnosisBlockWidget* row =
        assets_->Instantiate<DiagnosisBlockWidget>(*prefab, engine::Vector3::zero, parent);
    if (row == nullptr) {
        engine::log::Error("[DiagnosisOverlay] skipped the row of " + diagnosisInfo->SampleName() +
                           ": its template has no DiagnosisBlockWidget");
        co_return;
    }
    engine::Transform& rowTransform = *row->transform();
    rowTransform.SetParent(parent, false);
    rowTransform.SetLocalPosition(engine::Vector3::zero);
    rowTransform.SetLocalRotation(engine::Quaternion::identity);
    rowTransform.SetLocalScale(engine::Vector3::one);
    row->Setup(*diagnosisInfo);
    // Two loads for one name can overlap, for instance when Display is called during an earlier
    // rebuild. The slot keeps the row that finishes last and destroys the other, so a name ends up
    // with one row.
    auto& slot = diagnosisBlockWidgets_[diagnosisInfo->SampleName()];
    if (DiagnosisBlockWidget* previous = slot.Get(); previous != nullptr && previous != row) {
        previous->gameObject()->Destroy();
    }
    slot = engine::Ref<DiagnosisBlockWidget>(row);

    // Only the newest of several quick rows scrolls.
    if (scrollRectCts_) {
        scrollRectCts_->Cancel();
        scrollRectCts_->Dispose();
    }
    scrollRectCts_.emplace();
    // A newer row cancels this wait. Catching that here lets AddRow finish normally, so a Rebuild
    // awaiting it still goes on to its next row.
    try {
        co_await RefreshScrollPosition(scrollRectCts_->Token());
    } catch (const engine::OperationCanceledError&) {
    }
}

// Waits for the next frame and its late update, then rebuilds the layout before setting the
// position, because the scroll range depends on the holder's size with the new row in it. Position
// 0 is the bottom of the list.
engine::Task<void> DiagnosisOverlay::RefreshScrollPosition(engine::CancellationToken token) {
    const engine::Ref<DiagnosisOverlay> self(this);
    co_await engine::NextFrame(token);
    co_await engine::WaitForLateUpdate(token);
    if (self.Get() == nullptr || holder.Get() == nullptr) {
        co_return;
    }
    Extensions::ForceRebuildLayout(*holder.Get());
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(0.0F);
    }
    ++scrollRefreshes_;
}

// A sample whose row is still loading is skipped without loss: AddRow holds the stored entry and
// reads its time only when it sets the row up, so it picks up the new sum.
void DiagnosisOverlay::RefreshRow(const IDiagnosisInfo& diagnosisInfo) {
    const auto found = diagnosisBlockWidgets_.find(diagnosisInfo.SampleName());
    if (found == diagnosisBlockWidgets_.end()) {
        return;
    }
    if (DiagnosisBlockWidget* row = found->second.Get()) {
        row->Setup(diagnosisInfo);
    }
}

// Rows already destroyed elsewhere give null and are passed over; the map is emptied afterwards so
// no stale reference remains.
void DiagnosisOverlay::ClearList() {
    for (auto& [name, row] : diagnosisBlockWidgets_) {
        if (DiagnosisBlockWidget* widget = row.Get()) {
            widget->gameObject()->Destroy();
        }
    }
    diagnosisBlockWidgets_.clear();
}

}  // namespace game
