// The closed list of methods that may listen to commands across a restart. A command's listener is stored in
// the command log as a listener id; at the next start the id is looked up here and bound to the live
// component that the service locator returns for the registered class. A log file can therefore only ever
// reach the methods registered below, never a class or method it names itself.
//
// The owner of a listening component registers each listening method once, before the command log is read
// (at boot, next to its command kinds):
//
//     Commands::ListenerRegistry::Register<SavingDataLogic>("SavingDataLogic.OnSaveComplete",
//                                                           &SavingDataLogic::OnSaveComplete);
//
// A completion listener takes (EnumCommandResult, Command&), an undo listener (Command&). Registering the same
// id with the same method again changes nothing; an id or a method already taken otherwise is refused with
// an error. Main thread only.
//
// Binding is this registry's one lookup in the service locator (`live` in MakeEntry): a logged listener id
// names a class, not an object, so the object is the class's live component when the log is read.
#pragma once

#include "core/commands/CommandCallback.h"
#include "core/commands/EnumCommandResult.h"

#include "framework/DefaultBehaviour.h"
#include "framework/StaticContainer.h"
#include "framework/TypeNames.h"

#include "platform/core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Commands {

class Command;

// A listener bound to one live component. Once that component is destroyed the listener is never called.
template <class... Args> struct BoundListener {
    std::shared_ptr<platform::Lifetime> target;
    std::function<void(Args...)> call;

    bool IsAlive() const { return target && target->object.load(std::memory_order_acquire) != nullptr; }
    void operator()(Args... args) const {
        if (IsAlive() && call)
            call(args...);
    }
};

using CompleteListener = BoundListener<EnumCommandResult, Command&>;
using UndoListener = BoundListener<Command&>;

class ListenerRegistry {
public:
    template <class T> static bool Register(std::string id, void (T::*method)(EnumCommandResult, Command&)) {
        return Add(MakeEntry<T>(std::move(id), CallbackType::Complete, method));
    }
    template <class T> static bool Register(std::string id, void (T::*method)(Command&)) {
        return Add(MakeEntry<T>(std::move(id), CallbackType::Undo, method));
    }

    // The id the method was registered under; empty when it was not registered.
    template <class T, class M> static std::string IdOf(M T::*method) {
        const std::type_index type(typeid(method));
        for (const Entry& entry : Entries())
            if (entry.methodType == type && entry.isMethod(&method))
                return entry.id;
        return {};
    }

    static bool Contains(std::string_view id);
    // Binds the id to the locator's live component of the registered class. Nothing, with the reason in
    // error, when the id is not registered, is registered for the other kind of listener, or no live
    // component serves it.
    static std::optional<CompleteListener> BindComplete(std::string_view id, std::string& error);
    static std::optional<UndoListener> BindUndo(std::string_view id, std::string& error);

private:
    struct Entry {
        std::string id;
        CallbackType form;
        std::type_index methodType;
        std::shared_ptr<const void> method; // the member pointer, of type methodType
        // Compares a pointer to a member pointer of type methodType with the registered one.
        std::function<bool(const void* method)> isMethod;
        // Nothing when no live component serves the class.
        std::function<std::optional<CompleteListener>()> bindComplete;
        std::function<std::optional<UndoListener>()> bindUndo;
        std::string className;
    };

    template <class T, class M> static Entry MakeEntry(std::string id, CallbackType form, M T::*method) {
        static_assert(std::is_base_of_v<framework::DefaultBehaviour, T>,
                      "listeners are methods of framework components, found through the service locator");
        Entry entry{std::move(id),
                    form,
                    std::type_index(typeid(method)),
                    std::make_shared<M T::*>(method),
                    [method](const void* other) { return *static_cast<M T::*const*>(other) == method; },
                    nullptr,
                    nullptr,
                    framework::FullTypeName(typeid(T))};
        const auto live = []() -> T* { return framework::StaticContainer::GetObjectOfType<T>(); };
        if constexpr (std::is_invocable_v<M T::*, T*, EnumCommandResult, Command&>) {
            entry.bindComplete = [live, method]() -> std::optional<CompleteListener> {
                T* target = live();
                if (!target)
                    return std::nullopt;
                return CompleteListener{target->LifetimeToken(),
                                        [target, method](EnumCommandResult r, Command& c) { (target->*method)(r, c); }};
            };
        } else {
            entry.bindUndo = [live, method]() -> std::optional<UndoListener> {
                T* target = live();
                if (!target)
                    return std::nullopt;
                return UndoListener{target->LifetimeToken(), [target, method](Command& c) { (target->*method)(c); }};
            };
        }
        return entry;
    }

    static bool Add(Entry entry);
    static std::string BindError(const Entry* entry, std::string_view id, bool fits);
    static const Entry* Find(std::string_view id);
    static std::vector<Entry>& Entries();
};

} // namespace Commands
