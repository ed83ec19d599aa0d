/*
 * Ties each object to a token on construction and clears it in the base destructor, after the
 * derived destructors have run.
 */
#include "platform/core/Object.h"

namespace platform {

Object::Object() : _lifetime(std::make_shared<Lifetime>(this)) {}

Object::~Object() { MarkDestroyed(); }

} // namespace platform
