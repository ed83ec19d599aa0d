/*
 * Plays the door's opening and closing as a routine started by AllPipesDestroyed, and ends it by
 * raising RewardGained.
 */
#include "mini-games/alchemy/views/AlchemyMachineViewLogic.h"

#include "common/AnimationsHelper.h"

#include "platform/animation/Animator.h"

namespace Alchemy::Views {

namespace {

const std::string OpenTrigger = "Open";
const std::string CloseTrigger = "Close";

} // namespace

void AlchemyMachineViewLogic::OnAwake() {
    if (_alchemy)
        _onAllPipesDestroyed = _alchemy->AllPipesDestroyed.Subscribe([this] { StartRoutine(OpenAndClose()); });
}

void AlchemyMachineViewLogic::OnDestroyed() {
    _onAllPipesDestroyed.Disconnect();
}

platform::Routine AlchemyMachineViewLogic::OpenAndClose() {
    Refs::AlchemyMachineRefs* machine = _alchemy->blueprintRefs ? _alchemy->blueprintRefs->machineRefs.Get() : nullptr;
    platform::animation::Animator* door = machine ? machine->doorAnimator.Get() : nullptr;
    // Without a door the routine still waits half a second; with a clip of 1.2 seconds it waits
    // 1.7.
    float wait = 0.5f;
    if (door) {
        door->SetTrigger(OpenTrigger);
        wait += Common::AnimationsHelper::ClipToSeconds(*door, "DoorOpen");
    }
    co_yield platform::WaitForSeconds(wait);
    // Looked up again, since the blueprint may have gone during the wait.
    machine = _alchemy->blueprintRefs ? _alchemy->blueprintRefs->machineRefs.Get() : nullptr;
    if (machine && machine->doorAnimator)
        machine->doorAnimator->SetTrigger(CloseTrigger);
    // Raised even without a machine or door, so listeners waiting for the new stage are not left
    // hanging.
    _alchemy->RewardGained.Invoke();
}

} // namespace Alchemy::Views
