/*
 * Turns input queued by front ends into a fixed set for one frame. The Queue methods append under
 * the mutex and BeginFrame swaps the queues in, so what arrives later waits for the next frame.
 * The readers take no lock and belong on the thread that calls BeginFrame.
 */
#include "platform/core/Input.h"

#include <algorithm>

namespace platform {

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    struct Entry {
        std::string_view name;
        KeyCode key;
    };
    static constexpr Entry table[] = {
        {"escape", KeyCode::Escape}, {"back", KeyCode::Escape},   {"minus", KeyCode::Minus},
        {"space", KeyCode::Space},   {"return", KeyCode::Return}, {"enter", KeyCode::Return},
        {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab}, {"up", KeyCode::Up},
        {"down", KeyCode::Down},     {"left", KeyCode::Left},     {"right", KeyCode::Right},
        {"backquote", KeyCode::BackQuote}, {"q", KeyCode::Q},
    };
    for (const auto& e : table)
        if (e.name == name)
            return e.key;
    return std::nullopt;
}

void Input::QueueKeyDown(KeyCode key) {
    std::lock_guard lock(_mutex);
    _keysQueued.push_back(key);
}

void Input::QueuePointer(PointerEvent event) {
    std::lock_guard lock(_mutex);
    _pointerQueued.push_back(event);
}

bool Input::GetKeyDown(KeyCode key) const {
    return std::find(_keysFrame.begin(), _keysFrame.end(), key) != _keysFrame.end();
}

void Input::BeginFrame() {
    std::lock_guard lock(_mutex);
    // The swap hands last frame's entries to the queue, hence the clear; both vectors keep their
    // storage for reuse.
    _keysFrame.swap(_keysQueued);
    _keysQueued.clear();
    _pointerFrame.swap(_pointerQueued);
    _pointerQueued.clear();
    // Events apply in order, so a Down and Up within one frame leave the pointer up, and that tap
    // shows only in the event list.
    for (const auto& e : _pointerFrame) {
        _pointerPosition = e.position;
        if (e.type == PointerEvent::Type::Down)
            _pointerDown = true;
        else if (e.type == PointerEvent::Type::Up)
            _pointerDown = false;
    }
}

} // namespace platform
