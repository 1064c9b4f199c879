#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A text whose background follows the text's width: the row's layout sizes the text by its
// content and keeps every other child at its own size.
class FlexibleText : public engine::Component {
public:
    static constexpr const char* kNoTextError = "No text component found!";

    engine::Ref<engine::Text> textRef;  // set in the template, or found by Initialize
    engine::Ref<engine::Image> image;

    static void Describe(engine::Schema<FlexibleText>& s);

    std::string text() const;
    void SetText(std::string value);
    // The background; when unset, the first image on the object or its active children.
    engine::Image* Image();
    engine::Text* TextRef() const { return textRef.Get(); }
    // Finds the text (the last one below wins) and sets up the row; false, with the error
    // logged, when there is no text below.
    bool Initialize();
};

}  // namespace game
