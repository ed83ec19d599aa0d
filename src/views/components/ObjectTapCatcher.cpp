/*
 * Passes each pointer callback on the object to the matching plain event within the same call,
 * dropping the pointer's data, so listeners learn what happened but not where.
 */
#include "views/components/ObjectTapCatcher.h"

namespace Common {

void ObjectTapCatcher::OnPointerEnter(platform::input::PointerEventData&) {
    OnEnter.Invoke();
}

void ObjectTapCatcher::OnPointerExit(platform::input::PointerEventData&) {
    OnExit.Invoke();
}

void ObjectTapCatcher::OnPointerDown(platform::input::PointerEventData&) {
    OnDown.Invoke();
}

void ObjectTapCatcher::OnPointerUp(platform::input::PointerEventData&) {
    OnUp.Invoke();
}

void ObjectTapCatcher::OnPointerClick(platform::input::PointerEventData&) {
    OnClick.Invoke();
}

} // namespace Common
