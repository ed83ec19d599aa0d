/*
 * Gives the protected OnInitialize hook its public entry point.
 */
#include "framework/FrameworkController.h"

namespace framework {

void FrameworkController::Initialize() {
    OnInitialize();
}

} // namespace framework
