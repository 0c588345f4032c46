#pragma once

#include <gmock/gmock.h>

#include "ads/Phone.h"
#include "ads/SdkSpy.h"
#include "ads/sdk/ConfigUtilityClient.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Quillmoor {

/// The real client against the stand-in SDK, in the mode `Demo` unless a test changes the options first.
struct AdvertFixture : testing::Test {
    AdvertFixture() { sdk.Watch(options.advertScript); }

    void Launch(AdSwitches switches = {}) {
        phone.emplace(options);
        owner = phone->NewOwner();
        client.emplace(switches);
        client->initialize(owner, [this] { readyAt.push_back(GameTime::Now()); });
    }

    /// Until the client is ready with all its objects.
    void LaunchAndSettle() {
        Launch({.USENATIVE = true, .USEOPEN = true});
        phone->Wait(0.1);
        ASSERT_EQ(readyAt.size(), 1);
    }

    Node* Drawn(std::string_view name) {
        Node* node = Scene::SystemLayer().Find(name);
        return node && node->IsActiveInHierarchy() ? node : nullptr;
    }

    /// Runs a routine form to its end, and answers all that it reported.
    std::vector<bool> Reported(const std::function<Routine(SdkCalls::Answer)>& ask) {
        std::vector<bool> answers;
        const RunningRoutine running = owner->Run(ask([&](bool answer) { answers.push_back(answer); }));
        while (running.IsRunning()) phone->Frame();
        return answers;
    }

    void TearDown() override {
        phone.reset();
        if (!expectsProblems) {
            EXPECT_THAT(log.Problems(), testing::IsEmpty());
        }
    }

    LogCapture log;
    bool expectsProblems = false;
    TempFolder folder;
    SdkSpy sdk;
    DesktopOptions options{.dataFolder = folder.path(), .adverts = AdvertsMode::Demo, .server = ""};
    std::optional<Phone> phone;
    Ref<Component> owner;
    std::optional<ConfigUtilityClient> client;
    std::vector<double> readyAt;
};

}  // namespace Quillmoor
