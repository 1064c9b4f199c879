/*
 * Finds the intro's language label by its localization key as a state begins, then prints its text
 * from AfterFrame whenever it differs from the text printed last.
 */
#include "app/ashcamp/IntroTrace.h"

#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocalizedText.h"

namespace ashcamp {

void IntroTrace::OnStateEntered(const engine::World& world, const std::string& activeScene) {
    if (label_ || activeScene != "Intro") {
        return;
    }
    for (const game::LocalizedText* text : world.FindObjectsOfType<game::LocalizedText>(true)) {
        if (text->Key() == "LANGUAGE") {
            label_ = text->GetComponent<engine::Text>();
            // With the old text forgotten, a newly found label is printed even if it reads the
            // same as the one before.
            printed_.clear();
            return;
        }
    }
}

void IntroTrace::AfterFrame() {
    const engine::Text* label = label_.Get();
    if (label == nullptr || label->GetText() == printed_) {
        return;
    }
    printed_ = label->GetText();
    std::printf("intro: language label reads %s\n", printed_.c_str());
    std::fflush(stdout);
}

}  // namespace ashcamp
