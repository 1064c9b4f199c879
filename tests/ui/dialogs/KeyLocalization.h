#pragma once

#include <string>

#include "support/FakeLocalization.h"

namespace game::testing {

// Every key reads as "text of KEY", so a test sees which key was shown.
struct KeyLocalization : test_support::FakeLocalization {
    static std::string TextOf(const std::string& key) { return "text of " + key; }
    KeyLocalization() { untranslatedPrefix = TextOf(""); }
};

}  // namespace game::testing
