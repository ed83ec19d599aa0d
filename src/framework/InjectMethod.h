// A method called with registered components as its arguments at an activation pass:
//
//     void Bind(ItemsFeature* items, IViews* views);
//     InjectMethod<&ItemsLogic::Bind> _bind{this};                                  // BeforeAwake
//     InjectMethod<&ItemsLogic::Bind> _bindLater{this, {.order = Execute::AfterAwake}};
//
// Parameters are pointers to components or interfaces; the return value is ignored. An exception from the
// method is caught and logged like the component hooks.
#pragma once

#include "framework/InjectedMethod.h"

#include <array>
#include <cstddef>
#include <utility>

namespace framework {

namespace detail {

template <class F> struct MemberFunction;

template <class C, class R, class... Args> struct MemberFunction<R (C::*)(Args...)> {
    using Class = C;
    static_assert((std::is_pointer_v<Args> && ...), "injected methods take pointers to registered types");
    static_assert((std::is_polymorphic_v<std::remove_pointer_t<Args>> && ...),
                  "injected parameters are components or interfaces with virtual functions");

    static std::span<const TypeKey* const> Parameters() {
        static const std::array<const TypeKey*, sizeof...(Args)> keys = {&TypeKeyOf<std::remove_pointer_t<Args>>()...};
        return keys;
    }

    template <auto Method, size_t... I>
    static void Call(DefaultBehaviour& owner, DefaultBehaviour* const* arguments, std::index_sequence<I...>) {
        (static_cast<C&>(owner).*Method)(dynamic_cast<Args>(arguments[I])...);
    }
    template <auto Method> static void Call(DefaultBehaviour& owner, DefaultBehaviour* const* arguments) {
        Call<Method>(owner, arguments, std::index_sequence_for<Args...>{});
    }
};

// The method's own name, read from the compiler's name of this function ("... [with auto Method =
// &game::ItemsLogic::Bind]"), so the name is never spelled twice.
template <auto Method> std::string_view MethodName() {
    std::string_view text = __PRETTY_FUNCTION__;
    const size_t start = text.find("Method = ");
    if (start == std::string_view::npos)
        return "InjectedMethod";
    text = text.substr(start + 9);
    text = text.substr(0, text.find_first_of(";]"));
    const size_t colon = text.rfind("::");
    return colon == std::string_view::npos ? text : text.substr(colon + 2);
}

} // namespace detail

template <auto Method> class InjectMethod final : public InjectedMethod {
    using Traits = detail::MemberFunction<decltype(Method)>;

public:
    template <class C>
    explicit InjectMethod(C* owner, const InjectMethodOptions& options = {})
        : InjectedMethod(owner, detail::MethodName<Method>(), Traits::Parameters(), &Call, options) {
        static_assert(std::is_base_of_v<typename Traits::Class, C>, "the method belongs to the owner's class");
    }

private:
    static void Call(DefaultBehaviour& owner, DefaultBehaviour* const* arguments) {
        Traits::template Call<Method>(owner, arguments);
    }
};

} // namespace framework
