/*
 * Builds a recycling list on a test scene, with a pool that reuses cells and counts how many it
 * made and took back. Put switches a cell off and parks it; Take hands out a parked cell of the
 * wanted template and creates one when none matches. The fixture wires viewport, content,
 * controller and pool together, then steps a frame so that tests start with loaded rows.
 */
#include "tests/ui/controls/RecyclingListFixture.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"

namespace game::testing {

RowCellPool::~RowCellPool() = default;

void RowCellPool::Put(ScrollCellView& cell) {
    ++puts;
    cell.gameObject()->SetActive(false);
    parked_.emplace_back(&cell);
}

engine::Task<ScrollCellView*> RowCellPool::Take(std::string path, engine::Transform& parent) {
    // The coroutine may be suspended for a frame, so it holds the parent through a Ref and takes
    // the path by value instead of relying on the caller's objects.
    const engine::Ref<engine::Transform> under(&parent);
    if (delayed) {
        co_await engine::NextFrame();
    }
    ScrollCellView* cell = nullptr;
    const auto free = std::find_if(parked_.begin(), parked_.end(),
                                   [&path](const engine::Ref<ScrollCellView>& parked) {
                                       // A parked cell may have been destroyed meanwhile; its Ref
                                       // is then empty and must be passed over before TemplateId
                                       // is read.
                                       return parked && parked->TemplateId == path;
                                   });
    if (free != parked_.end()) {
        cell = free->Get();
        parked_.erase(free);
        cell->gameObject()->SetActive(true);
    } else {
        ++made;
        engine::GameObject* object = world_.CreateGameObject(path, *under);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // Stretched across the parent's top edge with the pivot on top, so a zero width delta
        // means full width and the 80 is the row height.
        rect->SetAnchors({0.0F, 1.0F}, {1.0F, 1.0F});
        rect->SetPivot({0.5F, 1.0F});
        rect->SetSizeDelta({0.0F, 80.0F});
        cell = object->AddComponent<RecordingCell>();
    }
    cell->transform()->SetParent(under.Get(), false);
    co_return cell;
}

RecyclingListFixture::RecyclingListFixture() {
    engine::RectTransform& viewport = scene.AddRect("List");
    viewport.SetSizeDelta({300.0F, 400.0F});
    engine::RectTransform& contentRect = scene.AddRect("Content", &viewport);
    {
        const auto dormant = scene.GetWorld().Dormant();
        scrollRect = viewport.gameObject()->AddComponent<engine::ScrollRect>();
        scrollRect->content = &contentRect;
        scrollRect->movementType = engine::MovementType::Clamped;
        content = contentRect.gameObject()->AddComponent<ScrollVerticalContent>();
        content->spacing = 10.0F;
        // Row i starts at 20 + 90 * i, from the top padding, the height of 80 and the spacing of
        // 10. Row 1 is therefore at 110.
        content->topPadding = 20.0F;
        content->bottomPadding = 30.0F;
        controller = viewport.gameObject()->AddComponent<RowsController>();
        list = viewport.gameObject()->AddComponent<ScrollRectExtension>();
        list->scrollRect = scrollRect;
        list->controller = controller;
        list->scrollContent = content;
        // Comes last in the guarded block, once the list's references are set.
        list->Construct(pool);
    }
    Frames();  // the first frame reloads
}

RecyclingListFixture::~RecyclingListFixture() {
    engine::Time::ResetForTests();
}

std::vector<int> RecyclingListFixture::Shown() const {
    std::vector<int> indices;
    for (const auto& cell : content->ContentObjects()) {
        // A destroyed cell is shown as -99 instead of being dropped, so the result keeps one entry
        // per content object.
        indices.push_back(cell ? cell->ContentIndex : -99);
    }
    return indices;
}

RecordingCell& RecyclingListFixture::ShownCell(int at) const {
    // The position must hold a cell. The cast succeeds because this pool makes no other kind.
    return *dynamic_cast<RecordingCell*>(content->GetContentElement(at));
}

void RecyclingListFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        scene.Step();
    }
}

}  // namespace game::testing
