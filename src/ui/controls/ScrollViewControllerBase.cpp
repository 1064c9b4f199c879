/*
 * Anchors the abstract row source's destructor in one source file.
 */
#include "ui/controls/ScrollViewControllerBase.h"

namespace game {

ScrollViewControllerBase::~ScrollViewControllerBase() = default;

}  // namespace game
