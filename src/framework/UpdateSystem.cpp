/*
 * Ties a system's enabled state to the update loop and shields that loop from its exceptions.
 */
#include "framework/UpdateSystem.h"

#include "framework/BehavioursHandler.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/UpdateSystemsHandler.h"

#include <stdexcept>

namespace framework {

UpdateSystem::UpdateSystem() : SingleBehaviour(Kind::System) {}

UpdateSystem::~UpdateSystem() = default;

void UpdateSystem::OnEnable() {
    _isSystemActiveAndEnabled = true;
    if (UpdateSystemsHandler* systems = GameFrameworkHandler::GetUpdateSystemsHandler())
        systems->AddListener(*this);
    OnSystemEnabled();
}

void UpdateSystem::OnDisable() {
    // Cleared at once, while the removal is only queued: a system disabled by an earlier one is
    // skipped in the same frame.
    _isSystemActiveAndEnabled = false;
    if (UpdateSystemsHandler* systems = GameFrameworkHandler::GetUpdateSystemsHandler())
        systems->RemoveListener(*this);
    OnSystemDisabled();
}

void UpdateSystem::HandleUpdate() {
    try {
        OnUpdate();
    } catch (const std::exception& e) {
        BehavioursHandler::LogException(e, this);
    } catch (...) {
        BehavioursHandler::LogException(std::runtime_error("unknown exception"), this);
    }
}

} // namespace framework
