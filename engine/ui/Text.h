#pragma once

#include <memory>
#include <string>

#include "engine/ui/FontAsset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// A text label. The string is kept exactly as given, rich-text tags included. Nothing is
// rasterised headless, so the preferred layout size follows a fixed metric: each visible
// character (tags "<...>" removed, UTF-8 code points counted) is 0.5 x fontSize wide, each
// line 1.2 x fontSize high; the width is the longest line's.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAlignment alignment = TextAlignment::TopLeft;
    std::shared_ptr<const FontAsset> font;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;

    // The string without its rich-text tags.
    static std::string StripTags(const std::string& text);

private:
    std::string text_;
    float fontSize_ = 36.0f;
};

}  // namespace engine
