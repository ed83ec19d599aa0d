#include "framework/SingleBehaviour.h"

namespace framework {

// The refusal of duplicates lives in DefaultBehaviour's creation hook, which no subclass can override.
SingleBehaviour::SingleBehaviour() : DefaultBehaviour(Kind::Single) {}

SingleBehaviour::SingleBehaviour(Kind kind) : DefaultBehaviour(kind) {}

SingleBehaviour::~SingleBehaviour() = default;

} // namespace framework
