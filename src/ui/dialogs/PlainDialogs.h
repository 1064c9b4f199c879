#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// Named dialogs whose whole content is authored in their scene object; the classes let the UI
// manager find, open and close them.
class ComingSoonDialog : public Dialog {
public:
    // Its scene object names the button that closes it.
    static void Describe(engine::Schema<ComingSoonDialog>& s);
};
class TutorialDialog : public Dialog {
public:
    static void Describe(engine::Schema<TutorialDialog>&) {}
};
class MiscDialog : public Dialog {
public:
    static void Describe(engine::Schema<MiscDialog>&) {}
};
class TopFlexibleDialogs : public Dialog {
public:
    static void Describe(engine::Schema<TopFlexibleDialogs>&) {}
};

}  // namespace game
