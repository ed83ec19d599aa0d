// Shared by the cloud tests: an engine on a manual clock, a fresh cloud folder per test, and a way to make
// a call and collect its answer one frame later (checking that nothing came back inside the call). A frame
// starts once the services have done the work of the calls made so far, so their answers come in it.
#pragma once

#include "platform/cloud/LocalCloudService.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace cloudtest {

class CloudTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("merge-cloud-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        services.clear();
        std::filesystem::remove_all(folder);
    }

    platform::LocalCloudService& NewService(bool onePlayerFolder = true) {
        services.push_back(std::make_unique<platform::LocalCloudService>(
            engine, platform::LocalCloudOptions{folder.string(), onePlayerFolder}));
        return *services.back();
    }

    void Frame(double seconds = 1.0 / 60) {
        for (auto& service : services)
            service->WaitForCalls();
        engine.Tick(seconds);
    }

    // Makes the call, checks that its answer waits for the next frame, runs that frame and returns it.
    template <class T, class Call> platform::CloudResult<T> Await(Call&& call) {
        std::optional<platform::CloudResult<T>> answer;
        int answers = 0;
        call([&](const platform::CloudResult<T>& r) {
            answer = r;
            ++answers;
        });
        EXPECT_EQ(answers, 0) << "answered inside the call";
        Frame();
        EXPECT_EQ(answers, 1) << "one answer at the next frame";
        return answer.value_or(platform::CloudResult<T>{platform::CloudError{}, {}});
    }

    platform::CloudResult<platform::CloudLoginResult> Login(platform::LocalCloudService& cloud, const std::string& id,
                                                            const std::string& secret, bool create = true) {
        return Await<platform::CloudLoginResult>([&](auto done) {
            cloud.LoginWithCustomId({id, secret, create}, done);
        });
    }

    platform::CloudResult<platform::CloudNothing> Update(platform::LocalCloudService& cloud,
                                                         const std::map<std::string, platform::CloudText>& data) {
        return Await<platform::CloudNothing>([&](auto done) { cloud.UpdateUserData(data, done); });
    }

    platform::CloudResult<platform::CloudUserData> Read(platform::LocalCloudService& cloud) {
        return Await<platform::CloudUserData>([&](auto done) { cloud.GetUserData(done); });
    }

    platform::Engine engine;
    std::filesystem::path folder;
    std::vector<std::unique_ptr<platform::LocalCloudService>> services;
};

inline platform::CloudErrorCode CodeOf(const std::optional<platform::CloudError>& error) {
    return error ? error->code : static_cast<platform::CloudErrorCode>(0);
}

} // namespace cloudtest
