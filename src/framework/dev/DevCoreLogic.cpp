/*
 * Applies the developer switch to the console object on waking; without either, nothing changes.
 */
#include "framework/dev/DevCoreLogic.h"

namespace framework {

void DevCoreLogic::OnAwake() {
    platform::GameObject* console = consoleObj.Get();
    if (!console || !_dev)
        return;
    console->SetActive(!_dev->IsDisabled());
}

} // namespace framework
