/*
 * Builds the designer's screen piece by piece and registers the program's scenes. The LevelCreator
 * is made first; the builders then create the controls and store them in its references, and the
 * shares, bars, preview and simulation are tied to those same controls. Places are given from the
 * canvas's top left corner and turned into centred coordinates by Centre. RestoreSession comes
 * last, because it writes into controls and a status line that must exist by then. Whatever has to
 * outlive a play in "Main" goes through DesignerSession.
 */
#include "tools/level_designer/level_designer_scene.h"

#include <filesystem>
#include <string>

#include "content/prefabs/ball.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/pieces.h"
#include "content/register_content.h"
#include "content/ui/ui_kit.h"
#include "game/common/scene_names.h"
#include "game/levelgen/level_generation.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "tools/level_designer/curve_view.h"
#include "tools/level_designer/designer_session.h"
#include "tools/level_designer/level_creator.h"
#include "tools/level_designer/level_preview.h"
#include "tools/level_designer/object_weight_adjuster.h"
#include "tools/level_designer/play_scene.h"
#include "tools/level_designer/simulation_runner.h"
#include "tools/level_designer/slider_readouts.h"
#include "tools/level_designer/weight_controls.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Scene;
using platform::Vec2;

// The top of a weight slider's scale to begin with; LevelCreator widens it when a file holds more.
// It also sets the height of the bars.
constexpr float kWeightMax = 10;
constexpr float kStepsMax = 400;
constexpr float kBarUnit = 14;  // canvas units of bar height per tenth of its group's weight
constexpr float kSmall = 24;
constexpr float kNote = 20;  // the smallest text, still readable in a phone's window or a wide one
// The right column under the preview: its caption, Simulate and Curve, the skills, the progress and the
// table.
constexpr float kPreviewTop = 250, kPreviewHeight = 540;
// These come to 794 for the caption and 850 for the Simulate row, so moving or resizing the
// preview carries the whole column with it.
constexpr float kCaptionTop = kPreviewTop + kPreviewHeight + 4, kSimulateTop = kCaptionTop + 56;
// A weight row, left to right: caption, slider (its handle sticks out half its size at the ends), value,
// share of the group.
constexpr float kRowCaptionLeft = 36, kRowSliderLeft = 230, kRowSliderWidth = 216, kHandle = 34;
// The slider ends at 230 + 216 = 446 and its handle reaches 17 further, to 463, just short of the
// value at 472.
constexpr float kRowValueLeft = 472, kRowShareLeft = 560;
const Color kPanel = Color::Bytes(52, 58, 78);
const Color kSelected = Color::Bytes(255, 196, 54);
const Color kUnselected = Color::Bytes(150, 160, 185);
// The colours and the names are looked up by the WeightGroup value, so both lists have to follow
// the order of that enum.
const Color kGroupColors[kWeightGroupCount] = {Color::Bytes(120, 200, 255), Color::Bytes(255, 110, 110),
                                               Color::Bytes(255, 180, 80), Color::Bytes(140, 230, 130)};
const char* const kGroupNames[kWeightGroupCount] = {"bricks", "spikes", "side cannons", "power-ups"};

// The layout is drawn from the canvas's top left: a box's centre from its top left corner and size.
Vec2 Centre(float left, float top, Vec2 size) {
    // The canvas's y runs upward from its middle, while `top` runs down from its edge. A box 56
    // high at top 100 has its centre at 960 - 100 - 28 = 832.
    constexpr Vec2 kCanvas{platform::Canvas::kReferenceWidth, 1920};
    return {left + size.x * 0.5f - kCanvas.x * 0.5f, kCanvas.y * 0.5f - top - size.y * 0.5f};
}

// The place is worked out from the canvas's centre, so the parent has to be the canvas or a rect
// centred on it. Children of a smaller box, such as the profile buttons, are placed by offsets
// from that box's own centre.
Object& Box(Scene& scene, const std::string& name, Object& parent, float left, float top, Vec2 size) {
    return content::ui::Rect(scene, name, parent, Centre(left, top, size), size);
}

// Returns the label so that the caller can change the defaults, which are ink colour and left
// alignment.
platform::Label& Caption(Scene& scene, const std::string& name, Object& parent, float left, float top,
                         Vec2 size, const std::string& text, float fontSize = kSmall) {
    Object& o = Box(scene, name, parent, left, top, size);
    auto& label = o.AddComponent<platform::Label>(text, fontSize, content::ui::kInk);
    label.horizontal = platform::HorizontalAlign::Left;
    return label;
}

platform::InputField& Field(Scene& scene, const std::string& name, Object& parent, float left, float top,
                            float width, platform::InputField::ContentType type, const std::string& text) {
    Object& o = Box(scene, name, parent, left, top, {width, 56});
    o.AddComponent<platform::Image>(platform::Sprite("ui_field"));
    auto& field = o.AddComponent<platform::InputField>();
    field.contentType = type;
    field.fontSize = 28;
    field.padding = 12;
    field.SetText(text);
    return field;
}

// `top` is that of the track, 22 high. The handle of 34 sticks out 6 above and below it.
platform::Slider& MakeSlider(Scene& scene, const std::string& name, Object& parent, float left, float top,
                             float width, float max, bool whole) {
    auto& slider = Box(scene, name, parent, left, top, {width, 22}).AddComponent<platform::Slider>();
    slider.maxValue = max;
    slider.wholeNumbers = whole;
    slider.trackSprite = platform::Sprite("ui_bar");
    slider.handleSprite = platform::Sprite("ui_circle");
    slider.handleSize = kHandle;
    return slider;
}

void ValueReadout(Scene& scene, const std::string& name, Object& parent, float left, float top, float width,
                  platform::Slider& slider) {
    // The label starts empty and gets a component that knows the slider, so nothing here has to
    // update the number.
    Caption(scene, name, parent, left, top, {width, 40}, "")
        .GetObject()
        .AddComponent<SliderValueText>()
        .slider = &slider;
}

platform::Button& Button(Scene& scene, const std::string& name, Object& parent, float left, float top,
                         Vec2 size, const std::string& text, Color color) {
    return content::ui::TextButton(scene, name, parent, Centre(left, top, size), size, text, color);
}

// A low button's words at a size still read in a phone's window; a narrow one's in the regular face, which
// takes less room.
platform::Button& Lettered(platform::Button& button, float fontSize, bool bold = true) {
    // Depends on TextButton naming the object that holds its words "Label".
    if (auto* label = button.GetObject().Child("Label")->GetComponent<platform::Label>()) {
        label->fontSize = fontSize;
        label->bold = bold;
    }
    return button;
}

// Creates the fields, the two buttons and the steps slider, and hands each to the creator. The
// range and the step size start at 1 and stay so unless RestoreSession shows a tier; the open
// fields come straight from the session.
void BuildTopRows(Scene& scene, Object& canvas, LevelCreator& creator, const DesignerSession& session) {
    using Type = platform::InputField::ContentType;
    Caption(scene, "Title", canvas, 20, 20, {620, 60}, "Level designer", 44).bold = true;
    Caption(scene, "RangeCaption", canvas, 20, 102, {110, 50}, "range");
    creator.levelNumberBegin =
        &Field(scene, "levelNumberBegin", canvas, 130, 100, 120, Type::IntegerNumber, "1");
    Caption(scene, "RangeTo", canvas, 260, 102, {36, 50}, "to");
    creator.levelNumberEnd = &Field(scene, "levelNumberEnd", canvas, 300, 100, 120, Type::IntegerNumber, "1");
    Caption(scene, "StepSizeCaption", canvas, 430, 102, {72, 50}, "step");
    creator.levelStepSize = &Field(scene, "levelStepSize", canvas, 510, 100, 130, Type::DecimalNumber, "1");

    Caption(scene, "OpenCaption", canvas, 20, 172, {110, 50}, "file");
    creator.openLevelNumberBegin =
        &Field(scene, "openLevelNumberBegin", canvas, 130, 170, 120, Type::IntegerNumber, session.openBegin);
    Caption(scene, "OpenTo", canvas, 260, 172, {36, 50}, "to");
    creator.openLevelNumberEnd =
        &Field(scene, "openLevelNumberEnd", canvas, 300, 170, 120, Type::IntegerNumber, session.openEnd);
    creator.open = &Button(scene, "open", canvas, 430, 166, {100, 64}, "Open", Color::Bytes(120, 190, 255));
    creator.save = &Button(scene, "save", canvas, 540, 166, {100, 64}, "Save", Color::Bytes(120, 220, 140));

    Caption(scene, "StepsCaption", canvas, 20, 250, {90, 40}, "steps");
    // At 9 below the caption's top the track of 22 sits in the middle of the 40 high caption; the
    // weight rows do the same.
    auto& steps = MakeSlider(scene, "levelStepsLengthSlider", canvas, 130, 259, 390, kStepsMax, true);
    creator.levelStepsLengthSlider = &steps;
    ValueReadout(scene, "StepsValue", canvas, 550, 250, 90, steps);
}

// The weight sliders in their groups, each with its value and its share of the group; returns the sliders.
std::array<platform::Slider*, 15> BuildWeightRows(Scene& scene, Object& canvas, LevelCreator& creator) {
    // Slot i belongs to kWeightControls[i]. The shares and the bars count on that pairing, so the
    // array's size and order must follow the table.
    std::array<platform::Slider*, 15> sliders{};
    float top = 300;
    // The starting value has no effect, since the first row opens a heading whatever its group.
    WeightGroup shownGroup = WeightGroup::Powerups;
    for (std::size_t i = 0; i < kWeightControls.size(); ++i) {
        const WeightControl& control = kWeightControls[i];
        // A heading is made wherever the group changes, so the controls of a group must stand
        // together in the table; otherwise its heading would appear twice.
        if (i == 0 || control.group != shownGroup) {
            shownGroup = control.group;
            auto& header = Caption(scene, std::string(control.name) + "Group", canvas, 20, top + 4, {600, 36},
                                   kGroupNames[static_cast<std::size_t>(control.group)], 26);
            header.bold = true;
            header.color = kGroupColors[static_cast<std::size_t>(control.group)];
            top += 42;
        }
        // The width comes to 169, which ends the caption at 205, 8 units before the handle at its
        // leftmost place.
        Caption(scene, std::string(control.name) + "Caption", canvas, kRowCaptionLeft, top,
                {kRowSliderLeft - kHandle * 0.5f - 8 - kRowCaptionLeft, 40}, control.caption);
        sliders[i] = &MakeSlider(scene, control.name, canvas, kRowSliderLeft, top + 9, kRowSliderWidth,
                                 kWeightMax, false);
        // This assignment is what lets ReadControls and ShowTier reach the slider. The object
        // carries the control's name, by which AddRowShares finds it again.
        creator.*control.slider = sliders[i];
        ValueReadout(scene, std::string(control.name) + "Value", canvas, kRowValueLeft, top,
                     kRowShareLeft - 4 - kRowValueLeft, *sliders[i]);
        // Fifteen rows of 46 and four headings of 42 take the column from 300 to 1158, inside the
        // panel that ends at 1210.
        top += 46;
    }
    return sliders;
}

// Shares under the sliders' rows and under the bars read the same group.
std::vector<platform::Ref<platform::Slider>> GroupOf(WeightGroup group,
                                                     const std::array<platform::Slider*, 15>& sliders) {
    // The slider whose share is to be shown is in the list too, along with the others of its
    // group.
    std::vector<platform::Ref<platform::Slider>> members;
    for (std::size_t i = 0; i < kWeightControls.size(); ++i)
        if (kWeightControls[i].group == group) members.emplace_back(sliders[i]);
    return members;
}

// The bars in two rows, the bricks over the rest, each bar with its share and its name under it; a name of
// two words takes two lines.
void BuildBars(Scene& scene, Object& canvas, const std::array<platform::Slider*, 15>& sliders) {
    // Lays the bars out from left to right in table order. The bricks must come first in the table
    // and the spikes right after them, because the spikes are what starts the second row.
    Object& bars = content::ui::FullRect(scene, "Bars", canvas);
    // A row needs 40 for the group's name, 140 for a full bar and 88 for the two captions, 268 of
    // its 284. The second row starts at 1506 and its captions end at 1774, above the status line
    // at 1790.
    constexpr float kWidth = 48, kPitch = 120, kGroupGap = 40, kRowTop = 1222, kRowHeight = 284;
    constexpr float kBarTop = 40;  // below the group's name
    float left = 20, rowTop = kRowTop;
    for (std::size_t i = 0; i < kWeightControls.size(); ++i) {
        const WeightControl& control = kWeightControls[i];
        const auto g = static_cast<std::size_t>(control.group);
        // Compares with the control before; the test for i == 0 comes first, so that index -1 is
        // never read.
        const bool groupStarts = i == 0 || kWeightControls[i - 1].group != control.group;
        if (groupStarts && control.group == WeightGroup::Spikes) {
            left = 20;
            rowTop += kRowHeight;
        } else if (groupStarts && i > 0) {
            // Only between groups in the same row. The second row's eight bars and two gaps take 8
            // × 120 + 2 × 40 = 1040 units, from 20 to 1060.
            left += kGroupGap;
        }
        if (groupStarts)
            Caption(scene, std::string(kGroupNames[g]) + "Bars", bars, left, rowTop, {kPitch * 2 - 8, 34},
                    kGroupNames[g])
                .color = kGroupColors[g];
        // The line the bars stand on, a full bar's height below the group's name: 1222 + 40 + 140
        // = 1402 in the first row.
        const float base = rowTop + kBarTop + kBarUnit * kWeightMax;
        const float barLeft = left + (kPitch - kWidth) * 0.5f;
        // The box is 14 high and begins 7 above the base, so its centre lies on the base line.
        Object& bar = Box(scene, std::string(control.name) + "Bar", bars, barLeft, base - kBarUnit * 0.5f,
                          {kWidth, kBarUnit});
        auto* rect = bar.GetComponent<platform::RectTransform>();
        // With the pivot on the lower edge, that edge takes the place of the centre: the bar
        // stands on the base line and grows upward from it.
        rect->SetPivot({0.5f, 0});
        bar.AddComponent<platform::Image>(platform::Sprite(), kGroupColors[g]).raycastTarget = false;
        auto& adjuster = bar.AddComponent<ObjectWeightAdjuster>();
        // The bar follows its slider through this component, which also needs the whole group, as
        // the height stands for a share and not for the bare weight.
        adjuster.corrispondingSlider = sliders[i];
        adjuster.group = GroupOf(control.group, sliders);
        adjuster.fullScale = kWeightMax;  // a whole group's weight in one bar fills the room above its base
        auto& share = Caption(scene, std::string(control.name) + "Share", bars, left + 4, base + 6,
                              {kPitch - 8, 28}, "", kNote);
        share.horizontal = platform::HorizontalAlign::Center;
        auto& reader = share.GetObject().AddComponent<WeightShareText>();
        reader.slider = sliders[i];
        reader.group = GroupOf(control.group, sliders);
        auto& caption = Caption(scene, std::string(control.name) + "BarCaption", bars, left + 4, base + 36,
                                {kPitch - 8, 52}, control.caption, kNote);
        caption.horizontal = platform::HorizontalAlign::Center;
        left += kPitch;
    }
}

// Has to run after BuildWeightRows, because it looks the sliders up by name to find their rows.
void AddRowShares(Scene& scene, Object& canvas, const std::array<platform::Slider*, 15>& sliders) {
    for (std::size_t i = 0; i < kWeightControls.size(); ++i) {
        const WeightControl& control = kWeightControls[i];
        Object* slider = canvas.Find(control.name);
        // Undoes Centre to get the row's top back. The first row is at 342, so its slider's centre
        // is at y = 960 - 351 - 11 = 598, and 960 - 598 - 20 is 342 again. The 20 is the 9 above
        // the track plus half its 22.
        const float top = 960 - slider->LocalPosition().y - 20;
        // A size at which "100 %" keeps to one line, in a phone's window too.
        auto& share = Caption(scene, std::string(control.name) + "RowShare", canvas, kRowShareLeft, top,
                              {640 - kRowShareLeft, 40}, "", 22);
        auto& reader = share.GetObject().AddComponent<WeightShareText>();
        reader.slider = sliders[i];
        reader.group = GroupOf(control.group, sliders);
    }
}

// Without an object, or with one that has no sprite renderer, the look stays at its defaults, so a
// piece lacking a template does no harm here.
PieceLook LookOf(const Object* object) {
    const auto* sprite = object ? object->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (!sprite) return {};
    return {sprite->sprite, sprite->color, sprite->Bounds().Size()};
}

// The game's own piece templates, kept out of play, give the preview its sizes and pictures.
void LoadPieceLooks(Scene& scene, LevelPreview& preview) {
    auto& generation = scene.CreateTemplate("PieceTemplates").AddComponent<LevelGeneration>();
    // Fills `generation` with its templates, so it has to come before MeasurePieces and the loop
    // over Template below.
    content::MakePieceTemplates(scene, generation, content::MakeStarBurstTemplate(scene),
                                content::MakeExplosionTemplate(scene));
    const Object& finish = content::MakeFinishLineTemplate(scene);
    preview.sizes = generation.MeasurePieces();
    preview.finishLook = LookOf(&finish);
    // The finish line's size is taken from its own template, made apart from the pieces, so that
    // its size and its picture agree. It must follow the measuring, which would overwrite it.
    preview.sizes.finishLineSprite = preview.finishLook.size;
    for (std::size_t i = 0; i < kPieceCount; ++i)
        preview.looks[i] = LookOf(generation.Template(static_cast<Piece>(i)).Get());
    // The start pad borrows the plain brick's look, so this can only come after the loop has
    // filled it in.
    preview.startPadLook = preview.looks[static_cast<std::size_t>(Piece::Brick)];
    // Camera size times aspect ratio gives half the width in view. It is taken once, when the
    // scene is built.
    preview.halfWidth = content::kCameraSize * platform::Screen::Aspect();
}

// Sets the preview, the session and the colours of the buttons together. As the session is written
// at each choice, the profile survives any scene load and not just a play.
void SelectProfile(Object& profiles, LevelPreview& preview, PreviewProfile profile) {
    preview.profile = profile;
    DesignerSession::Current().profile = profile;
    // The buttons are told apart by their object names, which therefore have to be the very texts
    // ProfileName gives.
    for (Object* child : profiles.Children())
        if (auto* image = child->GetComponent<platform::Image>())
            image->color = child->Name() == ProfileName(profile) ? kSelected : kUnselected;
}

void Play(LevelCreator& creator, LevelPreview& preview) {
    // The play uses the controls as they stand. Nothing is saved first, and the level file is left
    // alone.
    const LevelCreator::Reading reading = creator.ReadControls();
    const auto seed = preview.Seed();
    // When both the tier and the seed are wrong, the message is about the tier.
    if (!reading.tier || !seed) {
        if (creator.statusText)
            creator.statusText->text =
                "not played: " + (reading.tier ? "the seed is not a whole number" : reading.error);
        return;
    }
    // The designer's scene goes with the load: what it shows is kept for its return.
    DesignerSession& session = DesignerSession::Current();
    // Everything has to be in the session before the load is requested below. Setting `controls`
    // is also what tells RestoreSession to show these again instead of opening a file.
    session.controls = reading.tier;
    if (creator.openLevelNumberBegin) session.openBegin = creator.openLevelNumberBegin->Text();
    if (creator.openLevelNumberEnd) session.openEnd = creator.openLevelNumberEnd->Text();
    // Written back from the parsed number, so a seed typed as "007" comes back as "7".
    session.seed = std::to_string(*seed);
    // Not shown now; RestoreSession puts it on the status line when the designer returns.
    session.status = "played " + std::string(ProfileName(preview.profile)) + ", seed " + session.seed;
    session.play = PlayRequest{*reading.tier, preview.profile, *seed};
    creator.GetScene().RequestLoad(scene_names::kMain);
}

LevelPreview& BuildPane(Scene& scene, Object& canvas, LevelCreator& creator, const DesignerSession& session) {
    Object& profiles = Box(scene, "Profiles", canvas, 660, 100, {400, 64});
    Object& paneObject = Box(scene, "Preview", canvas, 660, kPreviewTop, {400, kPreviewHeight});
    auto& preview = paneObject.AddComponent<LevelPreview>();
    preview.creator = &creator;
    // The preview gets its sizes and pictures here, before the profile is chosen and any button
    // can reach it.
    LoadPieceLooks(scene, preview);
    // The index is cast to a PreviewProfile below, so the names must be in the enum's order. Four
    // buttons of 98 stand at -150, -50, 50 and 150 from the box's centre, which fills its 400 with
    // gaps of 2.
    for (std::size_t i = 0; i < kPreviewProfileNames.size(); ++i) {
        const std::string name(kPreviewProfileNames[i]);
        auto& button = Lettered(
            content::ui::TextButton(scene, name, profiles, {-150.0f + 100.0f * static_cast<float>(i), 0},
                                    {98, 50}, name, kUnselected),
            kNote, false);
        // The action holds references that can be tested, so a click does nothing once the box or
        // the preview is gone.
        button.AddClickAction([p = platform::Ref<Object>(profiles), v = platform::Ref<LevelPreview>(preview),
                               profile = static_cast<PreviewProfile>(i)] {
            if (p && v) SelectProfile(*p, *v, profile);
        });
    }
    // Comes after the loop because it colours the buttons, which have to exist by then.
    SelectProfile(profiles, preview, session.profile);
    Caption(scene, "SeedCaption", canvas, 660, 178, {76, 50}, "seed");
    preview.seedField = &Field(scene, "Seed", canvas, 740, 176, 170,
                               platform::InputField::ContentType::IntegerNumber, session.seed);
    auto& play = Button(scene, "Play", canvas, 920, 170, {140, 64}, "Play", Color::Bytes(255, 196, 54));
    play.AddClickAction([c = platform::Ref<LevelCreator>(creator), v = platform::Ref<LevelPreview>(preview)] {
        if (c && v) Play(*c, *v);
    });
    auto& caption = Caption(scene, "PreviewCaption", canvas, 660, kCaptionTop, {400, 56}, "", kNote);
    preview.caption = &caption;
    return preview;
}

// Simulate and Curve; the skill the table shows and what the workers are at; the table: a column per profile,
// and a row for the share finished, the deaths a try, those by cause, the stars a run and the mean time of a
// finished try.
void BuildSimulation(Scene& scene, Object& canvas, LevelCreator& creator, const DesignerSession& session) {
    // The runner sits on the table's root object, and the buttons, the progress line and the cells
    // made below are all tied to it.
    Object& table = content::ui::FullRect(scene, "Simulation", canvas);
    auto& runner = table.AddComponent<SimulationRunner>();
    runner.creator = &creator;
    // The runner gets this program's file and data folder from the session, since a simulation
    // starts the program again.
    runner.program = session.program;
    runner.dataDir = session.dataDir;
    auto& simulate = Lettered(Button(scene, "Simulate", canvas, 660, kSimulateTop, {194, 48}, "Simulate",
                                     Color::Bytes(200, 150, 255)),
                              kSmall);
    simulate.AddClickAction([r = platform::Ref<SimulationRunner>(runner)] {
        if (r) r->Start();
    });
    auto& curve = Lettered(
        Button(scene, "Curve", canvas, 866, kSimulateTop, {194, 48}, "Curve", Color::Bytes(140, 230, 130)),
        kSmall);
    // The bare pointer to the scene is enough here, as the button that holds the action is part of
    // that scene.
    curve.AddClickAction([s = &scene] { s->RequestLoad(kCurveScene); });
    Object& skills = Box(scene, "Skills", table, 660, kSimulateTop + 54, {400, 40});
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        const std::string name(SkillName(kSkills[i]));
        auto& button = Lettered(
            content::ui::TextButton(scene, name, skills, {-150.0f + 100.0f * static_cast<float>(i), 0},
                                    {96, 40}, name, kUnselected),
            kNote);
        button.AddClickAction([r = platform::Ref<SimulationRunner>(runner), p = platform::Ref<Object>(skills),
                               skill = kSkills[i]] {
            if (!r || !p) return;
            // Choosing a skill changes which results the table shows; it does not start a
            // simulation. The colours are then set by comparing names, as for the profiles.
            r->Show(skill);
            for (Object* child : p->Children())
                if (auto* image = child->GetComponent<platform::Image>())
                    image->color = child->Name() == SkillName(skill) ? kSelected : kUnselected;
        });
        // No click has happened yet, so the button of the skill the runner shows at first is
        // marked here.
        if (kSkills[i] == runner.shown) button.GetObject().GetComponent<platform::Image>()->color = kSelected;
    }
    runner.progress = &Caption(scene, "Progress", table, 660, kSimulateTop + 98, {400, 28}, "", kNote);
    // A row's caption on the left, then a column per profile; the causes indented under the deaths.
    constexpr float kTop = kSimulateTop + 128, kRow = 26, kCaptionWidth = 112, kColumn = 96;
    // The caption column of 112 and three columns of 96 make up the pane's 400. The heading and
    // eight rows of 26 run from 978 to 1212, ending just above the bars at 1222.
    constexpr float kLeft = 660, kValue = 22;
    // Has to follow the order of kDeathCauses, as the runner's cells are matched to these rows by
    // index alone.
    const char* const causes[kDeathCauses.size()] = {"spike", "cannon", "bomb", "other"};
    // What the user reads. This list and cellNames below describe the same rows and must be
    // changed together, or a number would stand beside the wrong word.
    const char* const rows[SimulationRunner::kMeasures] = {"finished", "died/try", causes[0], causes[1],
                                                           causes[2],  causes[3],  "stars",   "time"};
    // Each row's name in SimulationRunner::cells' order: finished, deaths, the causes, stars, time.
    const char* const cellNames[SimulationRunner::kMeasures] = {
        "Finished", "Deaths", "spikeDeaths", "cannonDeaths", "bombDeaths", "otherDeaths", "Stars", "Time"};
    Caption(scene, "HeadingProfile", table, kLeft, kTop, {kCaptionWidth, kRow}, "profile", kNote).bold = true;
    for (std::size_t m = 0; m < SimulationRunner::kMeasures; ++m) {
        // Rows 2 to 5 with four causes: they come after "finished" and "died/try", and are
        // indented and set in italics as parts of the latter.
        const bool cause = m >= 2 && m < 2 + kDeathCauses.size();
        const float top = kTop + kRow * static_cast<float>(m + 1);
        const float indent = cause ? 20 : 0;
        auto& heading = Caption(scene, std::string("Heading") + rows[m], table, kLeft + indent, top,
                                {kCaptionWidth - indent, kRow}, rows[m], kValue);
        heading.italic = cause;
    }
    for (std::size_t p = 0; p < kSimulatedProfiles.size(); ++p) {
        const std::string name(ProfileName(kSimulatedProfiles[p]));
        // The columns start at 772, 868 and 964, after the caption column.
        const float left = kLeft + kCaptionWidth + kColumn * static_cast<float>(p);
        // Centred, so a column's widest word keeps clear of the next column's.
        auto& heading = Caption(scene, name, table, left, kTop, {kColumn, kRow}, name, kNote);
        heading.bold = true;
        heading.horizontal = platform::HorizontalAlign::Center;
        for (std::size_t m = 0; m < SimulationRunner::kMeasures; ++m) {
            // Each cell shows "-" until the runner has a number for it.
            auto& cell = Caption(scene, name + cellNames[m], table, left,
                                 kTop + kRow * static_cast<float>(m + 1), {kColumn, kRow}, "-", kValue);
            cell.horizontal = platform::HorizontalAlign::Center;
            // The measure comes first and the profile second. Through these references the runner
            // can fill in the table without knowing the layout.
            runner.cells[m][p] = &cell;
        }
    }
}

// The first time the designer starts, the file its open fields name is opened when it is there; coming back
// from a play, the controls are as they were left.
void RestoreSession(LevelCreator& creator, const DesignerSession& session) {
    // Controls left by a play win over the file, so changes that were never saved are not lost to
    // a fresh reading of it.
    if (session.controls) {
        creator.ShowTier(*session.controls);
        if (creator.statusText) creator.statusText->text = session.status;
        return;
    }
    const auto begin = ParseInt32(session.openBegin), end = ParseInt32(session.openEnd);
    std::error_code ec;
    // The file is looked for here first because OpenLevel would report a missing one as a failure.
    // Without it the designer starts quietly with the controls as built.
    if (begin && end && std::filesystem::is_regular_file(creator.LevelPath(*begin, *end), ec))
        creator.OpenLevel(*begin, *end);
}

}  // namespace

void BuildLevelDesignerScene(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetLocalPosition({0, 0, -10});
    camera.AddComponent<platform::Camera>().backgroundColor = Color::Bytes(34, 38, 54);

    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    Object& designer = scene.CreateObject("LevelDesigner");
    // Made before any control, since the builders below store what they create in it.
    auto& creator = designer.AddComponent<LevelCreator>();
    const DesignerSession& session = DesignerSession::Current();

    // The panel is only a backdrop; as it is no raycast target, it does not catch the clicks meant
    // for the controls on it.
    Box(scene, "ControlsPanel", canvas, 10, 10, {640, 1200})
        .AddComponent<platform::Image>(platform::Sprite("ui_column"), kPanel)
        .raycastTarget = false;
    BuildTopRows(scene, canvas, creator, session);
    // The sliders come before the row shares, which look them up by name, and before the bars,
    // which take them from this array.
    const auto sliders = BuildWeightRows(scene, canvas, creator);
    AddRowShares(scene, canvas, sliders);
    BuildPane(scene, canvas, creator, session);
    BuildSimulation(scene, canvas, creator, session);
    BuildBars(scene, canvas, sliders);
    auto& status = Caption(scene, "Status", canvas, 20, 1790, {1040, 76}, "", 28);
    status.italic = true;
    // Has to be set before RestoreSession, which reports on this line what it opened or what was
    // played.
    creator.statusText = &status;
    RestoreSession(creator, session);
}

// Must run before any of these scenes is loaded by name. "Main" is given the designer's own
// builder, so the load that Play requests ends up in BuildDesignerMain.
void RegisterLevelDesigner() {
    content::RegisterContent();
    platform::SceneRegistry::Register(kLevelDesignerScene, BuildLevelDesignerScene);
    platform::SceneRegistry::Register(kCurveScene, BuildCurveScene);
    platform::SceneRegistry::Register(scene_names::kMain, BuildDesignerMain);
}
