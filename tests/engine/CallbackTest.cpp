/*
 * Checks how named callbacks are registered, run and removed, and how actions behave when they
 * replace or destroy themselves. The registry is shared by the tests, so each one that adds names
 * must leave it empty for the next.
 */
#include "engine/hxCallbackScope.h"
#include "engine/hxRegisterCallback.h"

#include <gtest/gtest.h>

namespace {

struct Listener {
    void Raw(void* argument) { rawArgument = argument; }
    void Plain() { ++calls; }
    void Event(const hxCallbackArgs& event) { x = event.x; }

    void* rawArgument = nullptr;
    int calls = 0;
    int x = -1;
};

TEST(Callbacks, TheFirstRegistrationOfANameWinsUntilItIsRemoved)
{
    Listener first, second;
    ThxFunctor<Listener> firstFunctor(&first, &Listener::Raw), secondFunctor(&second, &Listener::Raw);
    int argument = 0;

    hxRegisterCallback::Register("A", &firstFunctor);
    hxRegisterCallback::Register("A", &secondFunctor);
    // An empty name is not registered: running it below reaches nobody. Nor does "a" reach "A", as
    // case counts.
    hxRegisterCallback::Register("", &secondFunctor);
    hxRegisterCallback::Run("A", &argument);
    hxRegisterCallback::Run("", &argument);
    hxRegisterCallback::Run("a", &argument);
    EXPECT_EQ(first.rawArgument, &argument);
    EXPECT_EQ(second.rawArgument, nullptr);

    hxRegisterCallback::Unregister("A");
    hxRegisterCallback::Register("A", &secondFunctor);
    hxRegisterCallback::Run("A", &argument);
    EXPECT_EQ(second.rawArgument, &argument);
    // These registrations have no scope to remove them, and the functors are locals that end with
    // the test.
    hxRegisterCallback::GetRegistry().clear();
}

TEST(Callbacks, AScopeRemovesOnlyTheNamesThatItWon)
{
    Listener listener;
    hxCallbackScope outer;
    outer.Add("both", {&listener, &Listener::Plain});
    {
        hxCallbackScope inner;
        // The outer scope already holds "both", so the inner one must neither answer it nor remove
        // it when it ends.
        inner.Add("both", [] { ADD_FAILURE(); });
        inner.Add("inner", [] { ADD_FAILURE(); });
    }
    hxRegisterCallback::Run("both");
    hxRegisterCallback::Run("inner");
    EXPECT_EQ(listener.calls, 1);
}

TEST(Callbacks, AHandlerMayDestroyItsScopeAndGoOn)
{
    auto scope = std::make_unique<hxCallbackScope>();
    std::string seen;
    // Forty characters exceed the usual inline buffer of std::string, so the text is on the heap.
    // Reading it after the reset works only if the running handler outlives its scope.
    scope->Add("new game", [&, text = std::string(40, 'x')] {
        scope.reset();
        seen = text;
    });
    hxRegisterCallback::Run("new game");
    EXPECT_EQ(seen.size(), 40u);
    EXPECT_TRUE(hxRegisterCallback::GetRegistry().empty());
}

TEST(Callbacks, HandlersOfWidgetEventsSurviveBeingRunByTheGame)
{
    Listener listener;
    hxAction event{&listener, &Listener::Event};
    hxCallbackArgs click{.x = 7};
    event.Run(&click);
    EXPECT_EQ(listener.x, 7);
    // Without an event the handler still runs, with an x of 0 instead of the 7 from before.
    event.Run();
    EXPECT_EQ(listener.x, 0);

    // A handler that needs a widget cannot be given one here, so it is skipped.
    hxAction([](hxWidget&) { ADD_FAILURE() << "there is no sender"; }).Run();
}

TEST(Callbacks, AnActionThatRunsOnceMayLeaveItsSuccessor)
{
    std::string steps;
    hxAction pending = [&] {
        // The action replaces itself while running. Clearing it after the call would lose the
        // successor; the third round finds nothing left to run.
        pending = [&] { steps += "second"; };
        steps += "first ";
    };
    for (int i = 0; i < 3; ++i)
        pending.RunOnce();
    EXPECT_EQ(steps, "first second");
}

} // namespace
