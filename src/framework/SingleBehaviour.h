// A DefaultBehaviour of which at most one live instance per concrete class is registered: the base of every
// feature facade and most logics. A second instance created while the first is registered is refused with
// a warning and disabled; it is never registered, injected, activated or updated, and destroying it leaves
// the first one registered. Once the first has been destroyed, a new instance registers normally.
#pragma once

#include "framework/DefaultBehaviour.h"

namespace framework {

class SingleBehaviour : public DefaultBehaviour {
public:
    ~SingleBehaviour() override;

protected:
    SingleBehaviour();

private:
    friend class UpdateSystem;
    explicit SingleBehaviour(Kind kind);
};

} // namespace framework
