// Keys and the single pointer (mouse or one finger). Front ends queue what happened; at the start of a
// frame the queue becomes "this frame's" input, which the pointer router and the game read. Pointer
// positions are in the reference resolution (1080 x 1920, y down).
#pragma once

#include "platform/core/Math.h"

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

enum class KeyCode { None, Escape, Minus, Space, Return, Backspace, Tab, Up, Down, Left, Right, BackQuote, Q };

// "escape", "minus", ... as the headless runner names keys; nullopt for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    Vector2 position;
};

class Input {
public:
    void QueueKeyDown(KeyCode key);
    void QueuePointer(PointerEvent event);

    bool GetKeyDown(KeyCode key) const;
    const std::vector<PointerEvent>& PointerEventsThisFrame() const { return _pointerFrame; }
    Vector2 PointerPosition() const { return _pointerPosition; }
    bool IsPointerDown() const { return _pointerDown; }

    // Called by the engine at the start of each frame.
    void BeginFrame();

private:
    std::mutex _mutex;
    std::vector<KeyCode> _keysQueued, _keysFrame;
    std::vector<PointerEvent> _pointerQueued, _pointerFrame;
    Vector2 _pointerPosition;
    bool _pointerDown = false;
};

} // namespace platform
