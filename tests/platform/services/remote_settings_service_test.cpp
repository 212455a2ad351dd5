/*
 * Checks that remote settings are answered from remote-settings.json in the data folder, and that
 * the defaults answer when the file is absent or unusable. The tests open the services on a
 * temporary folder, write the file if they need one and go through the Fetch helper, which steps
 * the single frame on which the answer is due.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "services_fixture.h"
#include "support/temp_dir.h"

namespace {

using platform::RemoteSettingsResponse;
using platform::Services;
using platform::SettingsOrigin;

class RemoteSettingsTest : public testing_support::ServicesTest {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // fetch. Opening it truncates the file, which lets one test write several versions in turn.
    void Write(const std::string& text) { std::ofstream(dir.File("remote-settings.json")) << text; }
    // Fetches and returns the response, checking it comes on the next frame and only then.
    std::optional<RemoteSettingsResponse> Fetch() {
        std::optional<RemoteSettingsResponse> got;
        Services::RemoteSettings().Fetch([&](const RemoteSettingsResponse& r) { got = r; });
        EXPECT_FALSE(got) << "never inside the fetch";
        Frames();
        // An answer that has not come after one frame leaves this empty, so callers assert it
        // before reading the response.
        return got;
    }

    testing_support::TempDir dir;
};

TEST_F(RemoteSettingsTest, WithoutAFileTheDefaultsAnswer) {
    Services::Open(dir.Path());
    const auto r = Fetch();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->origin, SettingsOrigin::Default);
    EXPECT_TRUE(r->values.empty());
    EXPECT_EQ(Services::RemoteSettings().AssignmentId(), "");
}

TEST_F(RemoteSettingsTest, TheFileAnswersAsTheRemoteService) {
    Services::Open(dir.Path());
    // Written after Open, so the file has to be read when fetching and not when the services are
    // opened.
    Write(R"({"assignmentId": "a-17", "settings": {"bannerDelay": 2}})");
    const auto r = Fetch();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->origin, SettingsOrigin::Remote);
    EXPECT_EQ(r->values["bannerDelay"], 2);
    EXPECT_EQ(Services::RemoteSettings().AssignmentId(), "a-17");
}

TEST_F(RemoteSettingsTest, ABadFileIsReportedAndTheDefaultsAnswer) {
    Services::Open(dir.Path());
    struct Case {
        std::string text;
        const char* problem;
    };
    // The cases cover broken syntax, valid JSON of the wrong shape and nesting far beyond the
    // limit of 64. Each must give exactly one warning, so the list is cleared on every round.
    for (const Case& c :
         {Case{"{not json", "is not valid JSON: syntax error"},
          {R"({"settings": [1, 2]})", "is not an object"},
          {R"({"assignmentId": 5})", "is not an object"},
          {"{\"settings\": " + std::string(100000, '{'), "is nested deeper than 64 levels"}}) {
        warnings.clear();
        Write(c.text);
        const auto r = Fetch();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->origin, SettingsOrigin::Default) << c.problem;
        ASSERT_EQ(warnings.size(), 1u) << c.problem;
        EXPECT_NE(warnings[0].find("remote-settings.json " + std::string(c.problem)), std::string::npos)
            << warnings[0];
    }
}

}  // namespace
