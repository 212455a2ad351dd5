// LevelCreator: the designer's controls and the level file they stand for. Save reads the controls into a
// tier and writes it as the level file its range names; OpenLevel reads a level file back into the controls.
// Every control is set by the scene. Both work on one folder, "Assets/Resources/Levels" relative to the
// working directory, and write nothing else: a file's name is built from parsed integers only, and a save
// goes through a temporary renamed into place. A failure changes no control and no file, and says why on the
// status line (and in the log).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/levelgen/level_tier_data_set.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

class LevelCreator : public platform::ComponentOf<LevelCreator> {
public:
    platform::Ref<platform::Button> save;
    platform::Ref<platform::Button> open;
    platform::Ref<platform::InputField> openLevelNumberBegin;
    platform::Ref<platform::InputField> openLevelNumberEnd;
    platform::Ref<platform::Slider> levelStepsLengthSlider;
    platform::Ref<platform::InputField> levelStepSize;
    platform::Ref<platform::InputField> levelNumberBegin;
    platform::Ref<platform::InputField> levelNumberEnd;
    platform::Ref<platform::Slider> brickNoSlider;
    platform::Ref<platform::Slider> brickStandardSlider;
    platform::Ref<platform::Slider> brickHorizontalScrollingSlider;
    platform::Ref<platform::Slider> brickGhostSlider;
    platform::Ref<platform::Slider> brickBreakableSlider;
    platform::Ref<platform::Slider> brickBombSlider;
    platform::Ref<platform::Slider> brickHingeSlider;
    platform::Ref<platform::Slider> enemySpikeNoSlider;
    platform::Ref<platform::Slider> enemySpikeSlider;
    platform::Ref<platform::Slider> enemySideNoSlider;
    platform::Ref<platform::Slider> enemySideCannonStraightSlider;
    platform::Ref<platform::Slider> enemySideCannon45Slider;
    platform::Ref<platform::Slider> enemySideCannonBothSlider;
    platform::Ref<platform::Slider> powerupNoSlider;
    platform::Ref<platform::Slider> powerupFireSlider;

    platform::Ref<platform::Label> statusText;            // what the last Save or Open did
    std::string levelFolder = "Assets/Resources/Levels";  // relative to the working directory

    [[nodiscard]] const char* TypeName() const override { return "LevelCreator"; }
    // Attaches Save to `save`, and to `open` the parse of the two open fields followed by OpenLevel.
    void OnCreate() override;

    // Controls → the level file of the range they show; false (status says why) when nothing was written.
    bool Save();
    // The level file of the range begin..end → controls; false (status says why) when nothing changed.
    bool OpenLevel(std::int32_t begin, std::int32_t end);

    // The tier the controls stand for, or the name of the first field that is not a number.
    struct Reading {
        std::optional<LevelTierDataSet> tier;
        std::string error;
    };
    [[nodiscard]] Reading ReadControls() const;
    // Sets every control from a tier, in the order the level file lists the fields' controls. A slider whose
    // scale ends below the value is widened to it, so every value a file holds is shown and saved back.
    void ShowTier(const LevelTierDataSet& tier);

    // The path of a range's level file under levelFolder.
    [[nodiscard]] std::string LevelPath(std::int32_t first, std::int32_t last) const;

private:
    static void ShowOnSlider(platform::Slider& slider, float value);
    void OpenFromFields();
    void Report(const std::string& message, bool failure);
};

// A whole decimal text as a 32-bit integer (an optional '-' and digits, nothing else), or nothing.
std::optional<std::int32_t> ParseInt32(const std::string& text);
// A decimal text as a finite single-precision number, or nothing.
std::optional<float> ParseFloat(const std::string& text);
// A number in its shortest text that reads back the same ("3", "0.07").
std::string FloatText(float value);
