// Shared by the tests of cloud saving and save conflicts: the save test's headless engine on a manual clock,
// with the command system started and the cloud account activated over a local cloud service in a cloud
// folder of the test's own (the country fixed, so no lookup runs). The game scene is built by the save
// test's StartScene; BuildConflictScene adds the screen manager and the save-conflict objects.
#pragma once

#include "core/save/SaveTestSupport.h"

#include "core/cloud/PlayFabFeature.h"

#include "platform/cloud/LocalCloudService.h"

#include <memory>
#include <string>

namespace savetest {

class CloudSaveTest : public SaveSceneTest {
protected:
    CloudSaveTest();
    ~CloudSaveTest() override;

    // Logs the account in and lets it write; true once Initialized.
    bool InitializeCloud();
    // Writes the cloud's save text through the account and waits for the answer.
    void PutCloudSave(const std::string& text);
    // The cloud's save text as the cloud folder holds it ("" when none).
    std::string CloudSave() const;
    // Runs frames until the condition holds (at most `limit`); false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int limit = 240);
    // The save objects, the screen manager and the save-conflict objects.
    static void BuildConflictScene(platform::Scene& scene);

    std::string CloudDir() const { return (folder.Path() / "cloud").string(); }

    std::unique_ptr<platform::LocalCloudService> cloud;
    PlayFab::PlayFabFeature* playFab = nullptr;
};

} // namespace savetest
