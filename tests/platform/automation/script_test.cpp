/*
 * Covers three parsers of outside text: ParseScript for lists of JSON steps, DumpPointer for paths
 * into a dump and ParseOptions for command lines. Each reports bad input through its result
 * instead of throwing: a script carries an error text, a pointer comes back empty, and options
 * come back as a variant of options, error or help request. The tables of bad input search for a
 * fragment of the message, so the words around it may change without breaking a test.
 */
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
    // Steps keep the order of the text, so the indexes used below, 2, 3 and 6, are the until,
    // touch and text entries.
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
    // The brackets are never closed, so this is also invalid JSON. The depth message is expected
    // all the same, which means the limit has to act before the parser gets to the syntax error at
    // the end. The string is a named variable because the table keeps only its c_str() pointer.
    const std::string deep = "[{\"until\": \"/a\", \"equals\": " + std::string(50000, '[') + "}]";
    // Several rows sit at the edge of a number type: 1e300 is a finite double but too large for a
    // float, 1e30 is whole but beyond any 64-bit integer, and 18446744073709551615 is the largest
    // unsigned 64-bit value, which no signed one can hold.
    for (Case c :
         {Case{"{", "not valid JSON"},
          {"{\"frames\": 1}", "JSON array"},
          {deep.c_str(), "nested deeper than 64 levels"},
          {"[{\"touch\": \"down\", \"at\": [1, 2], \"id\": \"0\"}]", "step 1: \"id\" must be a whole"},
          {"[{\"touch\": \"down\", \"at\": [1, 2], \"id\": 1e30}]", "\"id\" must be a whole"},
          {"[{\"touch\": \"down\", \"at\": [1, 2], \"id\": 99}]", "from 0 to 9"},
          {"[{\"touch\": \"down\", \"at\": [1e300, 2]}]", "\"at\" must be a number"},
          {"[{\"seconds\": 1e300}]", "\"seconds\" must be a number from 0 to 86400"},
          {"[{\"drag\": {\"from\": [0, 0], \"to\": [1, 1], \"seconds\": 1e300}}]", "\"seconds\""},
          {"[{\"frames\": 18446744073709551615}]", "\"frames\" must be a whole number"},
          {"[{\"frames\": 1.5}]", "\"frames\" must be a whole number"},
          {"[{\"until\": \"/a~2\", \"equals\": 1}]", "JSON pointer"},
          {"[{\"frames\": -1}]", "step 1: \"frames\""},
          {"[{\"frames\": 1}, {\"touch\": \"tap\", \"at\": [1, 2]}]", "step 2: \"touch\" must be"},
          {"[{\"touch\": \"down\", \"at\": [1]}]", "\"at\" must be [x, y]"},
          {"[{\"touch\": \"down\", \"at\": [1, 2, 3]}]", "\"at\" must be [x, y]"},
          {"[{\"drag\": {\"from\": [0, 0, 0], \"to\": [1, 1], \"seconds\": 1}}]", "\"from\" must be [x, y]"},
          {"[{\"until\": \"ball\", \"equals\": 1}]", "JSON pointer"},
          {"[{\"until\": \"/ball\"}]", "needs \"equals\""},
          {"[{\"jump\": 1}]", "unknown step"},
          {"[3]", "must be a JSON object"}}) {
        const auto script = platform::ParseScript(c.text, "s.json");
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the error begins with the name given as second argument.
        EXPECT_EQ(script.error.rfind("s.json", 0), 0u) << script.error;
        EXPECT_NE(script.error.find(c.message), std::string::npos) << c.text << " gave: " << script.error;
        EXPECT_TRUE(script.steps.empty());
    }
}

// A wait on an index no array has, or one with more digits than any index, finds nothing instead of throwing.
TEST(DumpPointerTest, FindsWhatIsThereAndNothingElse) {
    // The keys "a/b" and "~" contain the two characters a JSON pointer must escape: ~1 stands for
    // a slash and ~0 for a tilde, so "/a~1b/~0" leads to the inner 1.
    const auto dump = nlohmann::json::parse(R"({"objects": [{"path": "A"}], "a/b": {"~": 1}})");
    struct Case {
        const char* pointer;
        // An address inside dump, or null for a miss. The comparison is by address, so Find has to
        // return the element itself and not an equal copy.
        const nlohmann::json* found;
    };
    // All of these are well formed and must parse; the misses come from Find. An index with a
    // leading zero and "-", the place after the last element, name no element, and a string has no
    // children.
    for (Case c : {Case{"/objects/0/path", &dump["objects"][0]["path"]},
                   {"", &dump},
                   {"/a~1b/~0", &dump["a/b"]["~"]},
                   {"/objects/1", nullptr},
                   {"/objects/99999999999999999999999", nullptr},
                   {"/objects/01", nullptr},
                   {"/objects/-", nullptr},
                   {"/objects/0/path/x", nullptr}}) {
        const auto pointer = platform::DumpPointer::Parse(c.pointer);
        ASSERT_TRUE(pointer) << c.pointer;
        EXPECT_EQ(pointer->Find(dump), c.found) << c.pointer;
    }
    // Malformed pointers fail in Parse already: one lacks the leading slash, the other ends in a
    // tilde with no 0 or 1 after it.
    EXPECT_FALSE(platform::DumpPointer::Parse("objects"));
    EXPECT_FALSE(platform::DumpPointer::Parse("/a~"));
}

// A program of the platform's own: its start scene, one flag of its own and one that sets a setting.
const platform::ProgramFlags kProgram{
    "Start", {{"--bot", "a bot plays"}}, {{"--pace", "NAME", "bot.pace", "how fast the bot plays"}}};

TEST(OptionsTest, ReadsTheFlags) {
    const auto parsed = platform::ParseOptions(
        {"--headless", "--frames", "120", "--seed", "9", "--set", "ads.result=finished", "--scene", "Demo",
         "--data-dir", "d", "--dump", "out.json", "--window", "1280x720"},
        kProgram);
    // If the flags were refused, std::get throws here and the test fails before any field is read.
    const auto& o = std::get<platform::AppOptions>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.settings.at(0), (std::pair<std::string, std::string>{"ads.result", "finished"}));
    EXPECT_EQ(o.startScene, "Demo");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.dump, "out.json");
    EXPECT_EQ(o.openWidth, 1280);
    EXPECT_EQ(o.openHeight, 720);
    // The program declares --bot, but Has is about what was given on this command line.
    EXPECT_FALSE(o.Has("--bot"));
}

TEST(OptionsTest, TheProgramAddsItsStartSceneAndFlags) {
    const auto parsed =
        platform::ParseOptions({"--bot", "--set", "bot.pace=slow", "--pace", "fast", "--headless"}, kProgram);
    const auto& o = std::get<platform::AppOptions>(parsed);
    // Without --scene the start scene comes from kProgram.
    EXPECT_EQ(o.startScene, "Start");
    EXPECT_TRUE(o.Has("--bot"));
    // In order with --set: the later one wins.
    using Setting = std::pair<std::string, std::string>;
    // --pace is shorthand for setting "bot.pace", so both flags add to the same list and neither
    // replaces the other's entry.
    EXPECT_EQ(o.settings, (std::vector<Setting>{{"bot.pace", "slow"}, {"bot.pace", "fast"}}));
    const std::string usage = platform::UsageText(kProgram);
    // The line breaks and spaces are part of the match: each flag has a line to itself, and both
    // descriptions start in the same column whatever the length of the flag.
    EXPECT_NE(usage.find("\n  --bot               a bot plays\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("\n  --pace NAME         how fast the bot plays\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("the start scene (default Start)"), std::string::npos) << usage;
    // The platform knows no program's flag of its own.
    EXPECT_TRUE(
        std::holds_alternative<platform::ParseError>(platform::ParseOptions({"--autopilot"}, kProgram)));
}

TEST(OptionsTest, BadFlagsAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // "-3" is taken as the value of --frames, not as another flag, so the complaint is about the
    // number. A window size is refused when a side is missing, zero or too large.
    for (const Case& c :
         {Case{{"--fly"}, "unknown flag \"--fly\""}, Case{{"--frames"}, "--frames needs a value"},
          Case{{"--frames", "ten"}, "whole number"}, Case{{"--frames", "-3"}, "whole number"},
          Case{{"--seed", "x"}, "--seed needs a whole number"}, Case{{"--set", "novalue"}, "KEY=VALUE"},
          Case{{"stray"}, "unexpected argument"}, Case{{"--window", "1280"}, "WIDTHxHEIGHT"},
          Case{{"--window", "0x720"}, "WIDTHxHEIGHT"}, Case{{"--window", "99999x720"}, "WIDTHxHEIGHT"},
          Case{{"--data-dir", ""}, "--data-dir needs a value, not an empty text"},
          Case{{"--pace"}, "--pace needs a value"}, Case{{"--pace", ""}, "--pace needs a value"}}) {
        const auto parsed = platform::ParseOptions(c.args, kProgram);
        // get_if gives null if the arguments were accepted, so the assertion can name the case
        // instead of std::get throwing.
        const auto* error = std::get_if<platform::ParseError>(&parsed);
        ASSERT_NE(error, nullptr) << c.args[0];
        EXPECT_NE(error->message.find(c.message), std::string::npos) << error->message;
    }
    // Help is an outcome of its own, neither options nor an error.
    EXPECT_TRUE(
        std::holds_alternative<platform::HelpRequested>(platform::ParseOptions({"--help"}, kProgram)));
}

}  // namespace
