// Named profiler samples reach the one listener; a sample whose name is made is made only while it listens.
#include "platform/core/Profiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

TEST(Profiler, MadeNamesAreMadeOnlyWhileAListenerListens) {
    std::vector<std::string> samples;
    int made = 0;
    auto name = [&made] {
        ++made;
        return std::string("Awake ") + "Board";
    };
    { ProfilerScope quiet(name); }
    EXPECT_EQ(made, 0) << "no listener: the name is not made";

    int ended = 0;
    Profiler::SetListener({[&](std::string_view sample) { samples.emplace_back(sample); }, [&] { ++ended; }});
    {
        ProfilerScope made1(name);
        ProfilerScope plain("Injection");
    }
    Profiler::ClearListener();
    { ProfilerScope after(name); }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(samples, (std::vector<std::string>{"Awake Board", "Injection"}));
    EXPECT_EQ(ended, 2);
}
