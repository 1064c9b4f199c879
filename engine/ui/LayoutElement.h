#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Sizes set by hand for the parent's layout group; they win over what other components of
// the object offer. A negative value leaves that size to them. With ignoreLayout the group
// leaves the object alone.
class LayoutElement : public Component, public ILayoutElement {
public:
    struct Sizes {
        float minWidth = -1.0f;
        float minHeight = -1.0f;
        float preferredWidth = -1.0f;
        float preferredHeight = -1.0f;
        float flexibleWidth = -1.0f;
        float flexibleHeight = -1.0f;
    };

    const Sizes& GetSizes() const { return sizes_; }
    void SetSizes(const Sizes& sizes);
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);

    float MinWidth() const override { return sizes_.minWidth; }
    float PreferredWidth() const override { return sizes_.preferredWidth; }
    float FlexibleWidth() const override { return sizes_.flexibleWidth; }
    float MinHeight() const override { return sizes_.minHeight; }
    float PreferredHeight() const override { return sizes_.preferredHeight; }
    float FlexibleHeight() const override { return sizes_.flexibleHeight; }
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void MarkDirty() const;

    Sizes sizes_;
    bool ignoreLayout_ = false;
};

}  // namespace engine
