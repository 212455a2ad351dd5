#include "platform/automation/script.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/options.h"

namespace {

TEST(ScriptTest, ParsesEveryKindOfStep) {
    const auto script = platform::ParseScript(R"([
        {"frames": 3}, {"seconds": 0.5}, {"until": "/ball/state", "equals": "Menu", "timeout": 4},
        {"touch": "down", "at": [270, 480], "id": 1}, {"drag": {"from": [270, 480], "to": [400, 480], "seconds": 0.2}},
        {"click": "Canvas/Menu/Play"}, {"text": {"path": "Canvas/Level", "value": "-7"}},
        {"dump": "d.json"}, {"screenshot": "s.png"}, {"quit": true}])");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.steps.size(), 10u);
    EXPECT_EQ(std::get<platform::step::Until>(script.steps[2]).timeout, 4);
    EXPECT_EQ(std::get<platform::step::Touch>(script.steps[3]).id, 1);
    EXPECT_EQ(std::get<platform::step::Text>(script.steps[6]).value, "-7");
}

TEST(ScriptTest, BadScriptsNameTheStepAndTheProblem) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (Case c : {Case{"{", "not valid JSON"},
                   {"{\"frames\": 1}", "JSON array"},
                   {"[{\"frames\": -1}]", "step 1: \"frames\""},
                   {"[{\"frames\": 1}, {\"touch\": \"tap\", \"at\": [1, 2]}]", "step 2: \"touch\" must be"},
                   {"[{\"touch\": \"down\", \"at\": [1]}]", "\"at\" must be [x, y]"},
                   {"[{\"until\": \"ball\", \"equals\": 1}]", "JSON pointer"},
                   {"[{\"until\": \"/ball\"}]", "needs \"equals\""},
                   {"[{\"jump\": 1}]", "unknown step"},
                   {"[3]", "must be a JSON object"}}) {
        const auto script = platform::ParseScript(c.text);
        EXPECT_NE(script.error.find(c.message), std::string::npos) << c.text << " gave: " << script.error;
        EXPECT_TRUE(script.steps.empty());
    }
}

TEST(OptionsTest, ReadsTheFlags) {
    const auto parsed = platform::ParseOptions({"--headless", "--frames", "120", "--seed", "9", "--set",
                                                "ads.result=finished", "--scene", "Demo", "--data-dir", "d",
                                                "--dump", "out.json"});
    const auto& o = std::get<platform::AppOptions>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.settings.at(0), (std::pair<std::string, std::string>{"ads.result", "finished"}));
    EXPECT_EQ(o.startScene, "Demo");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.dump, "out.json");
}

TEST(OptionsTest, BadFlagsAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Case& c :
         {Case{{"--fly"}, "unknown flag \"--fly\""}, Case{{"--frames"}, "--frames needs a value"},
          Case{{"--frames", "ten"}, "whole number"}, Case{{"--frames", "-3"}, "whole number"},
          Case{{"--seed", "x"}, "--seed needs a whole number"}, Case{{"--set", "novalue"}, "KEY=VALUE"},
          Case{{"stray"}, "unexpected argument"}}) {
        const auto parsed = platform::ParseOptions(c.args);
        const auto* error = std::get_if<platform::ParseError>(&parsed);
        ASSERT_NE(error, nullptr) << c.args[0];
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
    }
    EXPECT_TRUE(std::holds_alternative<platform::HelpRequested>(platform::ParseOptions({"--help"})));
}

}  // namespace
