// Fresh settings and services for each test, frames of the service clock, and the log lines of the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "platform/services/services.h"

namespace testing_support {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Settings::Instance().Reset();
        platform::Services::Reset();
        sink_ = platform::AddLogSink([this](platform::LogLevel level, const std::string& line) {
            (level == platform::LogLevel::Warning ? warnings : lines).push_back(line);
        });
    }
    void TearDown() override {
        platform::RemoveLogSink(sink_);
        platform::Services::Reset();
        platform::Settings::Instance().Reset();
    }

    static void Set(const std::string& key, const std::string& value) {
        ASSERT_FALSE(platform::Settings::Instance().Set(key, value).has_value()) << key << "=" << value;
    }
    // n frames of 1/60 s, as the frame loop delivers them.
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) platform::Services::Update(1 / 60.0f);
    }
    static platform::Services::LocalSet& Local() { return platform::Services::Local(); }

    std::vector<std::string> lines;
    std::vector<std::string> warnings;

private:
    int sink_ = 0;
};

// The same, with a software picture of the default window's size to draw the adverts and notices into.
class DrawnServicesTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        platform::Screen::SetWindowSize(540, 960);
        target = platform::RenderTarget::CreateSoftware(540, 960);
        ASSERT_TRUE(target);
    }

    std::unique_ptr<platform::RenderTarget> target;
};

}  // namespace testing_support
