// A service field of a command: `CommandInject<ShopFeature> _shop{this};`. The command system sets it to the
// service locator's component of that type before every execution of the command (replays included), and
// to none when no such component is registered. It is never written to the command log, and it reads as
// none once the component it holds is destroyed. FindService below is the commands' only lookup in the
// service locator; a command reaches every service through its fields, never by looking one up itself.
#pragma once

#include "framework/InjectedField.h"
#include "framework/StaticContainer.h"

namespace Commands {

class Command;

// The commands' one lookup in the service locator: a command is no component, so injection cannot reach it,
// and the command system fills its fields through this before each execution.
template <class T> framework::HeldReference<T> FindService() {
    return framework::HeldReference<T>::Of(framework::StaticContainer::GetObjectOfType<T>());
}

class CommandInjectedField {
public:
    CommandInjectedField(const CommandInjectedField&) = delete;
    CommandInjectedField& operator=(const CommandInjectedField&) = delete;
    virtual ~CommandInjectedField() = default;

    // Looks the service up again.
    virtual void Fill() = 0;

protected:
    // Registers the field with the command that owns it (while that command is being constructed).
    explicit CommandInjectedField(Command* owner);
};

template <class T> class CommandInject final : public CommandInjectedField {
public:
    explicit CommandInject(Command* owner) : CommandInjectedField(owner) {}

    T* Get() const { return _held.Get(); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Fill() override { _held = FindService<T>(); }

private:
    framework::HeldReference<T> _held;
};

} // namespace Commands
