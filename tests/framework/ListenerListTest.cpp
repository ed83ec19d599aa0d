// A list of typed listeners is asked in the order they were added and stops at the first answer that
// decides; the list asked is the one found when asking started (a few listeners on the stack, more on the
// heap): one dropped while the list is asked is not asked again, one added then waits for the next time.
#include "framework/ListenerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class IAnswer {
public:
    virtual bool Answer(int question) = 0;

protected:
    // Protected and not virtual, so nothing can delete a listener through this interface. Whoever
    // made the listener keeps ownership of it.
    ~IAnswer() = default;
};

struct Answerer : IAnswer {
    int id = 0;
    // Points at a vector that the listeners of a test share, so the ids land in it in the order of
    // asking.
    std::vector<int>* asked = nullptr;
    std::function<bool(int)> answer;
    bool Answer(int question) override {
        // Noted before answering, because the answer may change the list and the record must show
        // who was asked, whatever follows.
        asked->push_back(id);
        return answer(question);
    }
};

struct OrderCase {
    const char* name;
    std::vector<bool> answers; // of the listeners, in the order added
    bool all;
    std::vector<int> askedByAll;
    bool any;
    std::vector<int> askedByAny;
};

TEST(ListenerList, ListenersAreAskedInOrderUntilAnAnswerDecides) {
    // Worked through for "the first refuses": All stops at listener 0 with false, having asked
    // {0}. Any passes over 0 and stops at 1 with true, having asked {0, 1}. With no listeners All
    // is true and Any is false.
    const OrderCase cases[] = {
        {"none", {}, true, {}, false, {}},
        {"every one agrees", {true, true, true}, true, {0, 1, 2}, true, {0}},
        {"the first refuses", {false, true, true}, false, {0}, true, {0, 1}},
        {"the middle refuses", {true, false, true}, false, {0, 1}, true, {0}},
        {"the last refuses", {true, true, false}, false, {0, 1, 2}, true, {0}},
        {"every one refuses", {false, false, false}, false, {0}, false, {0, 1, 2}},
        {"six: the fifth refuses (more than are held on the stack)",
         {true, true, true, true, false, true},
         false,
         {0, 1, 2, 3, 4},
         true,
         {0}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        framework::ListenerList<IAnswer> list;
        std::vector<int> asked;
        std::vector<std::unique_ptr<Answerer>> answerers;
        // Declared after the list and the listeners, so it is destroyed first and each listener
        // leaves the list before it is deleted.
        std::vector<framework::Connection> connections;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            auto answerer = std::make_unique<Answerer>();
            answerer->id = static_cast<int>(i);
            answerer->asked = &asked;
            answerer->answer = [value = c.answers[i]](int) { return value; };
            // The connection has to be kept: dropping it would take the listener out before the
            // list is asked.
            connections.push_back(list.Add(*answerer));
            answerers.push_back(std::move(answerer));
        }
        EXPECT_EQ(list.All([](IAnswer& a) { return a.Answer(1); }), c.all);
        EXPECT_EQ(asked, c.askedByAll);
        asked.clear();
        EXPECT_EQ(list.Any([](IAnswer& a) { return a.Answer(1); }), c.any);
        EXPECT_EQ(asked, c.askedByAny);
    }
}

TEST(ListenerList, ChangesWhileTheListIsAskedCountFromTheNextTime) {
    // The count must be at least two. With one, the last listener would be the first itself, and
    // it would drop its own connection.
    for (int count : {2, 4, 5, 9}) {
        SCOPED_TRACE(std::to_string(count) + " listeners");
        framework::ListenerList<IAnswer> list;
        std::vector<int> asked;
        std::vector<std::unique_ptr<Answerer>> answerers;
        std::vector<std::unique_ptr<framework::Connection>> connections;
        Answerer late;
        late.id = 99;
        late.asked = &asked;
        late.answer = [](int) { return true; };
        for (int i = 0; i < count; ++i) {
            auto answerer = std::make_unique<Answerer>();
            answerer->id = i;
            answerer->asked = &asked;
            answerer->answer = [](int) { return true; };
            connections.push_back(std::make_unique<framework::Connection>(list.Add(*answerer)));
            answerers.push_back(std::move(answerer));
        }
        // The first drops the last one and adds another, both the first time it is asked.
        answerers.front()->answer = [&](int question) {
            // Only the first round makes changes. By the second, the last connection is that of
            // the late listener, which would be dropped in its turn.
            if (question == 1) {
                connections.back()->Disconnect();
                connections.push_back(std::make_unique<framework::Connection>(list.Add(late)));
            }
            return true;
        };
        EXPECT_TRUE(list.All([](IAnswer& a) { return a.Answer(1); }));
        EXPECT_TRUE(list.All([](IAnswer& a) { return a.Answer(2); }));

        std::vector<int> expected;
        // For a count of 4, both rounds ask 0, 1, 2: listener 3 is dropped before its turn comes.
        // The late one, 99, is asked only at the end of the second round.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < count - 1; ++i)
                expected.push_back(i);
        expected.push_back(99);
        EXPECT_EQ(asked, expected);
        // One left and one joined, so the size is back at the starting count.
        EXPECT_EQ(list.Size(), static_cast<size_t>(count));
    }
}

TEST(ListenerList, ADroppedConnectionTakesItsListenerOutAndOneOutlivingTheListIsHarmless) {
    std::vector<int> asked;
    Answerer first;
    first.id = 1;
    first.asked = &asked;
    // Refuses, so that Any never stops early and would reach each listener still in the list.
    first.answer = [](int) { return false; };
    // The copy shares the vector and the answer, and only the id tells the two apart.
    Answerer second = first;
    second.id = 2;
    // Declared outside the block that holds the list, so that it outlives it.
    framework::Connection kept;
    {
        framework::ListenerList<IAnswer> list;
        {
            // Goes out of scope at the end of this inner block and takes the first listener with
            // it, while the second stays through the connection moved into kept.
            framework::Connection gone = list.Add(first);
            kept = list.Add(second);
            EXPECT_EQ(list.Size(), 2u);
        }
        EXPECT_FALSE(list.Any([](IAnswer& a) { return a.Answer(0); }));
        EXPECT_EQ(asked, std::vector<int>{2}) << "the listener whose connection went is not asked";
        kept.Disconnect();
        EXPECT_TRUE(list.Empty());
        // Added again so that a connection still in force is left when the list is destroyed.
        kept = list.Add(second);
    }
    // Still reads as connected although the list is gone, so this tells only that the connection
    // was not dropped, not that a list still exists.
    EXPECT_TRUE(kept.IsConnected());
    kept.Disconnect(); // after its list is gone
    EXPECT_FALSE(kept.IsConnected());
}

} // namespace
