#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ScrollCellView;

// The content rectangle of a recycling list: it holds the shown cells in ascending content
// index and lays them out one after another, with the space of the rows not shown reserved
// before and after them.
class ScrollExtensionContent : public engine::Component {
public:
    float spacing = 0.0F;

    ~ScrollExtensionContent() override;

    virtual float FrontPadding() const = 0;
    virtual void SetFrontPadding(float value) = 0;
    virtual float BackPadding() const = 0;
    virtual void SetBackPadding(float value) = 0;
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }

    float FrontSize() const { return frontSize_; }
    void SetFrontSize(float value) { frontSize_ = value; }
    float BackSize() const { return backSize_; }
    void SetBackSize(float value) { backSize_ = value; }

    engine::RectTransform* RTransform() const;
    int Count() const { return static_cast<int>(contentObjects_.size()); }
    const std::vector<engine::Ref<ScrollCellView>>& ContentObjects() const {
        return contentObjects_;
    }
    // None outside 0..Count-1 (or for a destroyed cell).
    ScrollCellView* GetContentElement(int index) const;
    ScrollCellView* First() const { return GetContentElement(0); }
    ScrollCellView* Last() const { return GetContentElement(Count() - 1); }

    virtual void Move(ScrollCellView& cell, int at);
    virtual void AddObjectWithoutRefreshing(ScrollCellView& cell, int at);
    void RemoveObjectWithoutRefreshing(ScrollCellView& cell);
    // Drops the entries of cells destroyed while shown.
    void ForgetDestroyed();
    void Add(ScrollCellView& cell, int at);
    void Remove(ScrollCellView& cell);
    virtual void Refresh() = 0;

protected:
    // Places the cells along the axis from the front size on and sizes the rectangle to match.
    void LayOut(bool vertical);

private:
    std::ptrdiff_t Find(const ScrollCellView& cell) const;

    float frontSize_ = 0.0F;
    float backSize_ = 0.0F;
    float previousSize_ = 0.0F;
    std::vector<engine::Ref<ScrollCellView>> contentObjects_;
};

class ScrollVerticalContent final : public ScrollExtensionContent {
public:
    float topPadding = 0.0F;
    float bottomPadding = 0.0F;

    static void Describe(engine::Schema<ScrollVerticalContent>& s);

    float FrontPadding() const override { return topPadding; }
    void SetFrontPadding(float value) override { topPadding = value; }
    float BackPadding() const override { return bottomPadding; }
    void SetBackPadding(float value) override { bottomPadding = value; }
    void Refresh() override { LayOut(true); }
};

class ScrollHorizontalContent final : public ScrollExtensionContent {
public:
    float leftPadding = 0.0F;
    float rightPadding = 0.0F;

    static void Describe(engine::Schema<ScrollHorizontalContent>& s);

    float FrontPadding() const override { return leftPadding; }
    void SetFrontPadding(float value) override { leftPadding = value; }
    float BackPadding() const override { return rightPadding; }
    void SetBackPadding(float value) override { rightPadding = value; }
    void Refresh() override { LayOut(false); }
};

}  // namespace game
