// The local analytics services: one JSON line an event in the data folder, written only once consent is
// given (what came before waits, a refusal drops it), and a device id made once and kept.
#include "platform/analytics/AnalyticsParameters.h"
#include "platform/analytics/LocalAnalyticsService.h"

#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Gives one element per line without its line break, and an empty list when the file cannot be
// opened.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(LocalAnalyticsService, NothingIsWrittenBeforeConsentAndWhatWaitedIsWrittenOnceItIsGiven) {
    TempFolder folder;
    platform::LocalAnalyticsService service(folder.Path());
    service.ReportEvent("first", platform::AnalyticsParameters{{"n", int32_t{1}}}.ToJson());
    // Asking for the buffer to be sent does not get round the missing consent: not even the file
    // is made.
    service.SendEventsBuffer();
    EXPECT_FALSE(std::filesystem::exists(service.FilePath()));
    service.SetConsent(true);
    // The value holds a real line break, while the expected raw text holds a backslash and an n:
    // escaping keeps one event on one line.
    service.LogFlaggedEvent("second", {{"k", "v\n"}});
    EXPECT_EQ(Lines(service.FilePath()),
              (std::vector<std::string>{R"({"service":"events","event":"first","parameters":{"n":1}})",
                                        R"({"service":"flagged","event":"second","parameters":{"k":"v\n"}})"}));
}

TEST(LocalAnalyticsService, ARefusalDropsWhatWaitedAndEverythingAfter) {
    TempFolder folder;
    platform::LocalAnalyticsService service(folder.Path());
    service.ReportEvent("first", "{}");
    // Drops "first" and also turns away the event and the profile reported afterwards, so no file
    // appears at all.
    service.SetConsent(false);
    service.ReportEvent("second", "{}");
    service.ReportUserProfile({{"coins", "5"}});
    EXPECT_FALSE(std::filesystem::exists(service.FilePath()));
}

TEST(LocalAnalyticsService, TheWaitingLinesAreBounded) {
    TempFolder folder;
    platform::LocalAnalyticsService service(folder.Path());
    // Ten events more than fit, so e0 to e9 are pushed out and e10 becomes the oldest one kept.
    for (size_t i = 0; i < platform::LocalAnalyticsService::MaxWaiting + 10; ++i)
        service.ReportEvent("e" + std::to_string(i), "{}");
    service.SetConsent(true);
    const auto lines = Lines(service.FilePath());
    ASSERT_EQ(lines.size(), platform::LocalAnalyticsService::MaxWaiting);
    // The quotes in the search keep e10 from matching a longer name such as e100.
    EXPECT_NE(lines.front().find("\"e10\""), std::string::npos) << "the oldest were dropped";
}

TEST(LocalAnalyticsService, TheDeviceIdIsMadeOnceAndKeptAcrossRuns) {
    TempFolder folder;
    std::string first;
    std::string second;
    // Each request uses a new temporary service on the same folder, standing for a separate run,
    // so the id can only come from the file. The callback has to run before the statement ends, as
    // the checks below read its result.
    platform::LocalAnalyticsService(folder.Path()).RequestDeviceId([&](const std::string& id, const std::string& error) {
        EXPECT_TRUE(error.empty());
        first = id;
    });
    platform::LocalAnalyticsService(folder.Path()).RequestDeviceId(
        [&](const std::string& id, const std::string&) { second = id; });
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first, second);
    // A damaged file is replaced by a new id.
    std::ofstream(folder.Path() / platform::LocalAnalyticsService::DeviceIdFileName) << "not an id\n";
    platform::LocalAnalyticsService(folder.Path()).RequestDeviceId(
        [&](const std::string& id, const std::string&) { second = id; });
    EXPECT_EQ(second.size(), 32u);
    EXPECT_NE(second, first);
}

TEST(AnalyticsParameters, ANameIsAddedOnceAndValuesKeepTheirTypes) {
    platform::AnalyticsParameters parameters{{"a", std::string("x")}};
    EXPECT_THROW(parameters.Add("a", int32_t{1}), std::invalid_argument);
    // Add returns the object for chaining, and the JSON keeps the order of adding. 1.25 is exact
    // in binary, so the float prints without rounding digits.
    parameters.Add("f", 1.25f).Add("b", false).Add("big", int64_t{-3});
    EXPECT_EQ(parameters.ToJson(), R"({"a":"x","f":1.25,"b":false,"big":-3})");
    // As plain text a boolean is capitalised, unlike the lower-case false in the JSON above.
    EXPECT_EQ(platform::AnalyticsValueText(true), "True");
    EXPECT_EQ(platform::AnalyticsValueText(2.5f), "2.5");
}

} // namespace
