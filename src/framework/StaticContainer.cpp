/*
 * Forwards type lookups to the framework's behaviour registry. While there is no registry handler,
 * a lookup finds nothing: nullptr for one object, an empty vector for many.
 */
#include "framework/StaticContainer.h"

#include "framework/BehavioursHandler.h"
#include "framework/GameFrameworkHandler.h"

namespace framework {

DefaultBehaviour* StaticContainer::Find(const TypeKey& type) {
    BehavioursHandler* handler = GameFrameworkHandler::GetBehavioursHandler();
    return handler ? handler->GetBehaviour(type) : nullptr;
}

std::vector<DefaultBehaviour*> StaticContainer::FindAll(const TypeKey& type) {
    BehavioursHandler* handler = GameFrameworkHandler::GetBehavioursHandler();
    return handler ? handler->GetBehaviours(type) : std::vector<DefaultBehaviour*>{};
}

} // namespace framework
