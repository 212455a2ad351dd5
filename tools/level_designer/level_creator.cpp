/*
 * Carries a level tier between the designer's controls and its file. Saving runs from
 * ReadControls, which gives a whole tier or the first error, through the folder check to the
 * write; opening runs from the path through the parser to ShowTier. Both directions walk
 * kWeightControls, which pairs each slider with its field in the tier, so a weight listed there is
 * read and shown alike. Save and OpenLevel each end in one Report, whichever way they turn out.
 */
#include "tools/level_designer/level_creator.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "tools/level_designer/weight_controls.h"

namespace {

// "Whole" is about the text: all of it must belong to the number. from_chars skips no leading
// spaces and takes no '+', so " 3" and "+3" give nothing, and neither does "3 ".
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || p != end) return std::nullopt;
    return value;
}

// The slider's value with its fraction dropped, held inside 32 bits whatever the slider's range.
std::int32_t Truncated(float value) {
    // Casting a float beyond the integer's range is undefined in C++, and 2147483647 becomes 2^31
    // as a float, so the clamp stops one float lower. Within the limits 399.9 gives 399 and -2.7
    // gives -2.
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    return static_cast<std::int32_t>(std::trunc(platform::Clamp(value, -kLimit, kLimit)));
}

}  // namespace

std::optional<std::int32_t> ParseInt32(const std::string& text) {
    return ParseWhole<std::int32_t>(text);
}

std::optional<float> ParseFloat(const std::string& text) {
    const auto value = ParseWhole<float>(text);
    // from_chars also reads "inf" and "nan", which would slip past the range checks or into the
    // file.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string FloatText(float value) {
    char buffer[32];
    // Without a precision argument to_chars writes the shortest text that reads back the same, so
    // a value shown by ShowTier comes back unchanged through ParseFloat.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

void LevelCreator::OnCreate() {
    // The buttons must be set before OnCreate runs, as one set later gets no action. The actions
    // hold a bare `this`, so they rely on this component living as long as the buttons.
    if (save) save->AddClickAction([this] { Save(); });
    if (open) open->AddClickAction([this] { OpenFromFields(); });
}

// Checks in a fixed order and stops at the first error, so the status line names one field at a
// time. A field the scene has not set reads as empty text and is refused as not a number.
LevelCreator::Reading LevelCreator::ReadControls() const {
    auto text = [](const platform::Ref<platform::InputField>& field) {
        return field ? field->Text() : std::string();
    };
    // Starts from the defaults of the tier, which a weight or step count keeps when its slider is
    // not set.
    LevelTierDataSet tier;
    const auto stepSize = ParseFloat(text(levelStepSize));
    if (!stepSize) return {std::nullopt, "levelStepSize \"" + text(levelStepSize) + "\" is not a number"};
    const auto first = ParseInt32(text(levelNumberBegin));
    if (!first)
        return {std::nullopt, "levelNumberBegin \"" + text(levelNumberBegin) + "\" is not a whole number"};
    const auto last = ParseInt32(text(levelNumberEnd));
    if (!last) return {std::nullopt, "levelNumberEnd \"" + text(levelNumberEnd) + "\" is not a whole number"};
    // The game reads neither a range that runs backwards nor a step size it cannot build: such a file is
    // refused here rather than written and then skipped or changed by the game.
    if (*stepSize < kMinLevelStepSize || *stepSize > kMaxLevelStepSize)
        return {std::nullopt, "levelStepSize " + FloatText(*stepSize) + " is outside " +
                                  FloatText(kMinLevelStepSize) + " to " + FloatText(kMaxLevelStepSize)};
    // Equal ends are fine: 5 to 5 is a tier of one number.
    if (*first > *last)
        return {std::nullopt, "levelNumberBegin " + std::to_string(*first) + " is above levelNumberEnd " +
                                  std::to_string(*last)};
    tier.levelStepSize = *stepSize;
    tier.levelRangeFirst = *first;
    tier.levelRangeLast = *last;
    if (levelStepsLengthSlider) tier.levelSteps = Truncated(levelStepsLengthSlider->Value());
    // The table holds pointers to members: one picks the slider of this creator, the other the
    // field of the tier that takes its value.
    for (const WeightControl& control : kWeightControls)
        if (const platform::Slider* slider = (this->*control.slider).Get())
            tier.*control.field = slider->Value();
    return {tier, {}};
}

// The disk is not touched until the controls have given a valid tier.
bool LevelCreator::Save() {
    const Reading reading = ReadControls();
    if (!reading.tier) {
        Report("not saved: " + reading.error, true);
        return false;
    }
    const LevelTierDataSet& tier = *reading.tier;
    // Logged before the folder is checked and the file written, so this line tells of an attempt,
    // not of a success.
    platform::Log("SAVING LEVELS" + std::to_string(tier.levelRangeFirst) + "_" +
                  std::to_string(tier.levelRangeLast));
    // With an error_code the check returns false instead of throwing. A missing folder is reported
    // and not created.
    std::error_code ec;
    if (!std::filesystem::is_directory(levelFolder, ec)) {
        Report("not saved: there is no folder " + levelFolder +
                   " here (run the designer from the project's root)",
               true);
        return false;
    }
    const std::string path = LevelPath(tier.levelRangeFirst, tier.levelRangeLast);
    if (!platform::WriteFileAtomically(path, ToLevelFileText(tier))) {
        Report("not saved: cannot write " + path, true);
        return false;
    }
    Report("saved " + path, false);
    return true;
}

bool LevelCreator::OpenLevel(std::int32_t begin, std::int32_t end) {
    const std::string path = LevelPath(begin, end);
    std::error_code ec;
    // Tested apart from the reading, so that a missing file and an unreadable one get different
    // messages.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Report("not opened: there is no file " + path, true);
        return false;
    }
    const auto text = platform::ReadTextFile(path, platform::kMaxResourceBytes);
    // A file that cannot be read and one that does not parse both end as an empty tier and share
    // the message below.
    const auto tier = text ? ParseLevelFile(*text, path) : std::nullopt;
    if (!tier) {
        Report("not opened: " + path + " is not a readable level file", true);
        return false;
    }
    ShowTier(*tier);
    Report("opened " + path, false);
    return true;
}

void LevelCreator::ShowTier(const LevelTierDataSet& tier) {
    if (levelStepSize) levelStepSize->SetText(FloatText(tier.levelStepSize));
    if (levelNumberBegin) levelNumberBegin->SetText(std::to_string(tier.levelRangeFirst));
    if (levelNumberEnd) levelNumberEnd->SetText(std::to_string(tier.levelRangeLast));
    if (levelStepsLengthSlider) ShowOnSlider(*levelStepsLengthSlider, static_cast<float>(tier.levelSteps));
    for (const WeightControl& control : kWeightControls)
        if (platform::Slider* slider = (this->*control.slider).Get())
            ShowOnSlider(*slider, tier.*control.field);
}

// The scale is only ever raised here, so a slider widened for one file keeps that scale when a
// tier with smaller values is shown next.
void LevelCreator::ShowOnSlider(platform::Slider& slider, float value) {
    // A value past the slider's scale (the game takes up to 10,000 steps and weights up to 1,000,000) widens
    // the scale to it: the slider would clamp it, and a save would write back less than the file held.
    if (value > slider.maxValue) slider.maxValue = value;
    slider.SetValue(value);
}

std::string LevelCreator::LevelPath(std::int32_t first, std::int32_t last) const {
    // LevelFileName takes a tier, so one is made up with nothing but its range filled in. Save and
    // OpenLevel both come through here and so agree on the name.
    LevelTierDataSet range;
    range.levelRangeFirst = first;
    range.levelRangeLast = last;
    return levelFolder + "/" + LevelFileName(range);
}

void LevelCreator::OpenFromFields() {
    auto text = [](const platform::Ref<platform::InputField>& field) {
        return field ? field->Text() : std::string();
    };
    const auto begin = ParseInt32(text(openLevelNumberBegin));
    if (!begin) {
        Report(
            "not opened: openLevelNumberBegin \"" + text(openLevelNumberBegin) + "\" is not a whole number",
            true);
        return;
    }
    const auto end = ParseInt32(text(openLevelNumberEnd));
    if (!end) {
        Report("not opened: openLevelNumberEnd \"" + text(openLevelNumberEnd) + "\" is not a whole number",
               true);
        return;
    }
    // The result can be dropped, as OpenLevel has already reported how it went.
    OpenLevel(*begin, *end);
}

// The message goes to the log in any case, and to the status line when the scene has one.
void LevelCreator::Report(const std::string& message, bool failure) {
    if (failure)
        platform::LogWarning("DESIGNER: " + message);
    else
        platform::Log("DESIGNER: " + message);
    if (statusText) statusText->text = message;
}
