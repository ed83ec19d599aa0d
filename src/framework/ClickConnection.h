// A button's click listener held as a Connection: dropping the connection (or letting it go out of scope)
// removes the listener, and a button destroyed first is harmless. For components that keep their
// subscriptions as Connections and drop them in OnDestroyed.
//
//     _onClick = framework::ListenToClick(refs->closeBtn.Get(), [this] { Close(); });
#pragma once

#include "framework/Event.h"

#include "platform/core/Object.h"
#include "platform/ui/Button.h"

#include <functional>
#include <utility>

namespace framework {

// No connection for no button.
inline Connection ListenToClick(platform::ui::Button* button, std::function<void()> action) {
    if (!button)
        return {};
    const int id = button->onClick.AddListener(std::move(action));
    return Connection([ref = platform::Ref<platform::ui::Button>(button), id] {
        if (platform::ui::Button* live = ref.Get())
            live->onClick.RemoveListener(id);
    });
}

} // namespace framework
