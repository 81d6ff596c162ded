// Something to call later: a named callback, the end of an animation, the answer of a dialog. `hxAction` is the form
// in which one is handed over and owned; it is made from a lambda or from an object and a member function.
#pragma once

#include "engine/hxCallbackArgs.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

class ThxFunctorBase {
public:
    virtual ~ThxFunctorBase() = default;

    // Widgets pass a hxCallbackArgs, animations the address of a pointer to themselves, and the game passes null.
    virtual void operator()(void* argument) = 0;
};

// Calls a member function of an object that outlives the functor.
template <class T>
class ThxFunctor final : public ThxFunctorBase {
public:
    ThxFunctor(T* object, void (T::*member)(void*))
        : m_pObject(object)
        , m_pMember(member)
    {
    }

    void operator()(void* argument) override { (m_pObject->*m_pMember)(argument); }

private:
    T* m_pObject;
    void (T::*m_pMember)(void*);
};

// A handler takes nothing, or the raw argument. One that only widgets run may take the event or its sender instead.
template <class F>
concept hxHandler = std::is_invocable_v<F&> || std::is_invocable_v<F&, void*> || std::is_invocable_v<
    F&, const hxCallbackArgs&> || std::is_invocable_v<F&, hxWidget&>;

template <hxHandler F>
class ThxLambdaFunctor final : public ThxFunctorBase {
public:
    explicit ThxLambdaFunctor(F handler)
        : m_Handler(std::move(handler))
    {
    }

    void operator()(void* argument) override
    {
        [[maybe_unused]] const auto* event = static_cast<const hxCallbackArgs*>(argument);
        if constexpr (std::is_invocable_v<F&>)
            m_Handler();
        else if constexpr (std::is_invocable_v<F&, void*>)
            m_Handler(argument);
        else if constexpr (std::is_invocable_v<F&, const hxCallbackArgs&>)
            m_Handler(event ? *event : hxCallbackArgs{});
        else if (event && event->widget)
            m_Handler(*event->widget);
    }

private:
    F m_Handler;
};

// Owns one functor, or none. A parameter of this type accepts all of these:
//     {}    [this] { OpenDoor(); }    [this](hxWidget& sender) { Take(sender); }    {this, &TMenu::OnPlay}
class hxAction {
public:
    hxAction() = default;
    hxAction(std::nullptr_t) {}

    template <class Functor>
    hxAction(std::unique_ptr<Functor> functor)
        : m_pFunctor(std::move(functor))
    {
    }

    template <hxHandler F>
    requires(!std::is_same_v<F, hxAction>) hxAction(F handler)
        : m_pFunctor(std::make_unique<ThxLambdaFunctor<F>>(std::move(handler)))
    {
    }

    template <class Object, class Class, class... Parameters>
    hxAction(Object* object, void (Class::*member)(Parameters...))
        : hxAction([object, member](Parameters... arguments) { (object->*member)(arguments...); })
    {
    }

    explicit operator bool() const { return m_pFunctor != nullptr; }

    // An empty action does nothing.
    void Run(void* argument = nullptr) const
    {
        if (m_pFunctor)
            (*m_pFunctor)(argument);
    }

    // Empties this action first, so the handler may store a new one here or destroy the owner.
    void RunOnce(void* argument = nullptr) { std::exchange(*this, {}).Run(argument); }

private:
    std::unique_ptr<ThxFunctorBase> m_pFunctor;
};
