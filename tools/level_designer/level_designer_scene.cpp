#include "tools/level_designer/level_designer_scene.h"

#include <filesystem>
#include <string>

#include "content/prefabs/ball.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/pieces.h"
#include "content/register_content.h"
#include "content/ui/ui_kit.h"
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

constexpr float kWeightMax = 10;
constexpr float kStepsMax = 400;
constexpr float kBarUnit = 30;  // canvas units of bar height per unit of weight
constexpr float kSmall = 24;
const Color kPanel = Color::Bytes(52, 58, 78);
const Color kSelected = Color::Bytes(255, 196, 54);
const Color kUnselected = Color::Bytes(150, 160, 185);
const Color kGroupColors[kWeightGroupCount] = {Color::Bytes(120, 200, 255), Color::Bytes(255, 110, 110),
                                               Color::Bytes(255, 180, 80), Color::Bytes(140, 230, 130)};
const char* const kGroupNames[kWeightGroupCount] = {"bricks", "spikes", "side cannons", "power-ups"};

// The layout is drawn from the canvas's top left: a box's centre from its top left corner and size.
Vec2 Centre(float left, float top, Vec2 size) {
    constexpr Vec2 kCanvas{platform::Canvas::kReferenceWidth, 1920};
    return {left + size.x * 0.5f - kCanvas.x * 0.5f, kCanvas.y * 0.5f - top - size.y * 0.5f};
}

Object& Box(Scene& scene, const std::string& name, Object& parent, float left, float top, Vec2 size) {
    return content::ui::Rect(scene, name, parent, Centre(left, top, size), size);
}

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

platform::Slider& MakeSlider(Scene& scene, const std::string& name, Object& parent, float left, float top,
                             float width, float max, bool whole) {
    auto& slider = Box(scene, name, parent, left, top, {width, 22}).AddComponent<platform::Slider>();
    slider.maxValue = max;
    slider.wholeNumbers = whole;
    slider.trackSprite = platform::Sprite("ui_bar");
    slider.handleSprite = platform::Sprite("ui_circle");
    slider.handleSize = 34;
    return slider;
}

void ValueReadout(Scene& scene, const std::string& name, Object& parent, float left, float top,
                  platform::Slider& slider) {
    Caption(scene, name, parent, left, top, {90, 40}, "").GetObject().AddComponent<SliderValueText>().slider =
        &slider;
}

platform::Button& Button(Scene& scene, const std::string& name, Object& parent, float left, float top,
                         Vec2 size, const std::string& text, Color color) {
    return content::ui::TextButton(scene, name, parent, Centre(left, top, size), size, text, color);
}

void BuildTopRows(Scene& scene, Object& canvas, LevelCreator& creator, const DesignerSession& session) {
    using Type = platform::InputField::ContentType;
    Caption(scene, "Title", canvas, 20, 20, {620, 60}, "Level designer", 44).bold = true;
    Caption(scene, "RangeCaption", canvas, 20, 102, {110, 50}, "range");
    creator.levelNumberBegin =
        &Field(scene, "levelNumberBegin", canvas, 130, 100, 120, Type::IntegerNumber, "1");
    Caption(scene, "RangeTo", canvas, 262, 102, {40, 50}, "to");
    creator.levelNumberEnd = &Field(scene, "levelNumberEnd", canvas, 300, 100, 120, Type::IntegerNumber, "1");
    Caption(scene, "StepSizeCaption", canvas, 434, 102, {80, 50}, "step");
    creator.levelStepSize = &Field(scene, "levelStepSize", canvas, 510, 100, 130, Type::DecimalNumber, "1");

    Caption(scene, "OpenCaption", canvas, 20, 172, {110, 50}, "file");
    creator.openLevelNumberBegin =
        &Field(scene, "openLevelNumberBegin", canvas, 130, 170, 120, Type::IntegerNumber, session.openBegin);
    Caption(scene, "OpenTo", canvas, 262, 172, {40, 50}, "to");
    creator.openLevelNumberEnd =
        &Field(scene, "openLevelNumberEnd", canvas, 300, 170, 120, Type::IntegerNumber, session.openEnd);
    creator.open = &Button(scene, "open", canvas, 430, 166, {100, 64}, "Open", Color::Bytes(120, 190, 255));
    creator.save = &Button(scene, "save", canvas, 540, 166, {100, 64}, "Save", Color::Bytes(120, 220, 140));

    Caption(scene, "StepsCaption", canvas, 20, 250, {170, 40}, "steps");
    auto& steps = MakeSlider(scene, "levelStepsLengthSlider", canvas, 190, 259, 340, kStepsMax, true);
    creator.levelStepsLengthSlider = &steps;
    ValueReadout(scene, "StepsValue", canvas, 550, 250, steps);
}

// The weight sliders in their groups, each with its value and its share of the group; returns the sliders.
std::array<platform::Slider*, 15> BuildWeightRows(Scene& scene, Object& canvas, LevelCreator& creator) {
    std::array<platform::Slider*, 15> sliders{};
    float top = 300;
    WeightGroup shownGroup = WeightGroup::Powerups;
    for (std::size_t i = 0; i < kWeightControls.size(); ++i) {
        const WeightControl& control = kWeightControls[i];
        if (i == 0 || control.group != shownGroup) {
            shownGroup = control.group;
            auto& header = Caption(scene, std::string(control.name) + "Group", canvas, 20, top + 4, {600, 36},
                                   kGroupNames[static_cast<std::size_t>(control.group)], 26);
            header.bold = true;
            header.color = kGroupColors[static_cast<std::size_t>(control.group)];
            top += 42;
        }
        Caption(scene, std::string(control.name) + "Caption", canvas, 40, top, {150, 40}, control.caption);
        sliders[i] = &MakeSlider(scene, control.name, canvas, 190, top + 9, 300, kWeightMax, false);
        creator.*control.slider = sliders[i];
        ValueReadout(scene, std::string(control.name) + "Value", canvas, 508, top, *sliders[i]);
        top += 46;
    }
    return sliders;
}

// Shares under the sliders' rows and under the bars read the same group.
std::vector<platform::Ref<platform::Slider>> GroupOf(WeightGroup group,
                                                     const std::array<platform::Slider*, 15>& sliders) {
    std::vector<platform::Ref<platform::Slider>> members;
    for (std::size_t i = 0; i < kWeightControls.size(); ++i)
        if (kWeightControls[i].group == group) members.emplace_back(sliders[i]);
    return members;
}

void BuildBars(Scene& scene, Object& canvas, const std::array<platform::Slider*, 15>& sliders) {
    Object& bars = content::ui::FullRect(scene, "Bars", canvas);
    constexpr float kWidth = 48, kGap = 14, kGroupGap = 50, kBase = 1600;
    float left = 28;
    for (std::size_t i = 0; i < kWeightControls.size(); ++i) {
        const WeightControl& control = kWeightControls[i];
        const auto g = static_cast<std::size_t>(control.group);
        if (i > 0 && kWeightControls[i - 1].group != control.group) left += kGroupGap - kGap;
        if (i == 0 || kWeightControls[i - 1].group != control.group)
            Caption(scene, std::string(kGroupNames[g]) + "Bars", bars, left, 1234, {240, 36}, kGroupNames[g],
                    24)
                .color = kGroupColors[g];
        Object& bar =
            Box(scene, std::string(control.name) + "Bar", bars, left, kBase - kBarUnit, {kWidth, kBarUnit});
        auto* rect = bar.GetComponent<platform::RectTransform>();
        rect->SetPivot({0.5f, 0});
        bar.AddComponent<platform::Image>(platform::Sprite(), kGroupColors[g]).raycastTarget = false;
        bar.AddComponent<ObjectWeightAdjuster>().corrispondingSlider = sliders[i];
        auto& share = Caption(scene, std::string(control.name) + "Share", bars, left - 8, kBase + 6,
                              {kWidth + 16, 30}, "", 20);
        share.horizontal = platform::HorizontalAlign::Center;
        auto& reader = share.GetObject().AddComponent<WeightShareText>();
        reader.slider = sliders[i];
        reader.group = GroupOf(control.group, sliders);
        auto& caption = Caption(scene, std::string(control.name) + "BarCaption", bars, left - 8, kBase + 38,
                                {kWidth + 16, 56}, control.caption, 16);
        caption.horizontal = platform::HorizontalAlign::Center;
        left += kWidth + kGap;
    }
}

void AddRowShares(Scene& scene, Object& canvas, const std::array<platform::Slider*, 15>& sliders) {
    for (std::size_t i = 0; i < kWeightControls.size(); ++i) {
        const WeightControl& control = kWeightControls[i];
        Object* slider = canvas.Find(control.name);
        const float top = 960 - slider->LocalPosition().y - 20;
        auto& share = Caption(scene, std::string(control.name) + "RowShare", canvas, 570, top, {80, 40}, "");
        auto& reader = share.GetObject().AddComponent<WeightShareText>();
        reader.slider = sliders[i];
        reader.group = GroupOf(control.group, sliders);
    }
}

PieceLook LookOf(const Object* object) {
    const auto* sprite = object ? object->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (!sprite) return {};
    return {sprite->sprite, sprite->color, sprite->Bounds().Size()};
}

// The game's own piece templates, kept out of play, give the preview its sizes and pictures.
void LoadPieceLooks(Scene& scene, LevelPreview& preview) {
    auto& generation = scene.CreateTemplate("PieceTemplates").AddComponent<LevelGeneration>();
    content::MakePieceTemplates(scene, generation, content::MakeStarBurstTemplate(scene),
                                content::MakeExplosionTemplate(scene));
    const Object& finish = content::MakeFinishLineTemplate(scene);
    preview.sizes = generation.MeasurePieces();
    preview.finishLook = LookOf(&finish);
    preview.sizes.finishLineSprite = preview.finishLook.size;
    for (std::size_t i = 0; i < kPieceCount; ++i)
        preview.looks[i] = LookOf(generation.Template(static_cast<Piece>(i)).Get());
    preview.startPadLook = preview.looks[static_cast<std::size_t>(Piece::Brick)];
    preview.halfWidth = content::kCameraSize * platform::Screen::Aspect();
}

void SelectProfile(Object& profiles, LevelPreview& preview, PreviewProfile profile) {
    preview.profile = profile;
    DesignerSession::Current().profile = profile;
    for (Object* child : profiles.Children())
        if (auto* image = child->GetComponent<platform::Image>())
            image->color = child->Name() == ProfileName(profile) ? kSelected : kUnselected;
}

void Play(LevelCreator& creator, LevelPreview& preview) {
    const LevelCreator::Reading reading = creator.ReadControls();
    const auto seed = preview.Seed();
    if (!reading.tier || !seed) {
        if (creator.statusText)
            creator.statusText->text =
                "not played: " + (reading.tier ? "the seed is not a whole number" : reading.error);
        return;
    }
    // The designer's scene goes with the load: what it shows is kept for its return.
    DesignerSession& session = DesignerSession::Current();
    session.controls = reading.tier;
    if (creator.openLevelNumberBegin) session.openBegin = creator.openLevelNumberBegin->Text();
    if (creator.openLevelNumberEnd) session.openEnd = creator.openLevelNumberEnd->Text();
    session.seed = std::to_string(*seed);
    session.status = "played " + std::string(ProfileName(preview.profile)) + ", seed " + session.seed;
    session.play = PlayRequest{*reading.tier, preview.profile, *seed};
    creator.GetScene().RequestLoad("Main");
}

LevelPreview& BuildPane(Scene& scene, Object& canvas, LevelCreator& creator, const DesignerSession& session) {
    Object& profiles = Box(scene, "Profiles", canvas, 660, 100, {400, 64});
    Object& paneObject = Box(scene, "Preview", canvas, 660, 250, {400, 690});
    auto& preview = paneObject.AddComponent<LevelPreview>();
    preview.creator = &creator;
    LoadPieceLooks(scene, preview);
    for (std::size_t i = 0; i < kPreviewProfileNames.size(); ++i) {
        const std::string name(kPreviewProfileNames[i]);
        auto& button =
            content::ui::TextButton(scene, name, profiles, {-150.0f + 100.0f * static_cast<float>(i), 0},
                                    {94, 50}, name, kUnselected);
        button.AddClickAction([p = platform::Ref<Object>(profiles), v = platform::Ref<LevelPreview>(preview),
                               profile = static_cast<PreviewProfile>(i)] {
            if (p && v) SelectProfile(*p, *v, profile);
        });
    }
    SelectProfile(profiles, preview, session.profile);
    Caption(scene, "SeedCaption", canvas, 660, 178, {90, 50}, "seed");
    preview.seedField = &Field(scene, "Seed", canvas, 740, 176, 170,
                               platform::InputField::ContentType::IntegerNumber, session.seed);
    auto& play = Button(scene, "Play", canvas, 920, 170, {140, 64}, "Play", Color::Bytes(255, 196, 54));
    play.AddClickAction([c = platform::Ref<LevelCreator>(creator), v = platform::Ref<LevelPreview>(preview)] {
        if (c && v) Play(*c, *v);
    });
    auto& caption = Caption(scene, "PreviewCaption", canvas, 660, 944, {400, 40}, "", 20);
    preview.caption = &caption;
    return preview;
}

// Simulate, and the table it fills: per profile the share finished, the mean deaths and the mean time.
void BuildSimulation(Scene& scene, Object& canvas, LevelCreator& creator, const DesignerSession& session) {
    Object& table = content::ui::FullRect(scene, "Simulation", canvas);
    auto& runner = table.AddComponent<SimulationRunner>();
    runner.creator = &creator;
    runner.program = session.program;
    runner.dataDir = session.dataDir;
    auto& simulate =
        Button(scene, "Simulate", canvas, 660, 990, {200, 58}, "Simulate", Color::Bytes(200, 150, 255));
    simulate.AddClickAction([r = platform::Ref<SimulationRunner>(runner)] {
        if (r) r->Start();
    });
    const char* const headings[4] = {"profile", "finished", "deaths", "time"};
    for (int c = 0; c < 4; ++c)
        Caption(scene, std::string("Heading") + headings[c], table, 660 + 100.0f * c, 1056, {100, 34},
                headings[c], 17)
            .bold = true;
    for (std::size_t p = 0; p < kSimulatedProfiles.size(); ++p) {
        const std::string name(ProfileName(kSimulatedProfiles[p]));
        const float top = 1090 + 34.0f * static_cast<float>(p);
        Caption(scene, name, table, 660, top, {100, 34}, name, 22);
        const char* const columns[3] = {"Finished", "Deaths", "Time"};
        for (std::size_t c = 0; c < 3; ++c)
            runner.cells[p][c] = &Caption(scene, name + columns[c], table,
                                          760 + 100.0f * static_cast<float>(c), top, {100, 34}, "-", 22);
    }
    runner.progress = &Caption(scene, "Progress", table, 870, 990, {190, 58}, "", 18);
}

// The first time the designer starts, the file its open fields name is opened when it is there; coming back
// from a play, the controls are as they were left.
void RestoreSession(LevelCreator& creator, const DesignerSession& session) {
    if (session.controls) {
        creator.ShowTier(*session.controls);
        if (creator.statusText) creator.statusText->text = session.status;
        return;
    }
    const auto begin = ParseInt32(session.openBegin), end = ParseInt32(session.openEnd);
    std::error_code ec;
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
    auto& creator = designer.AddComponent<LevelCreator>();
    const DesignerSession& session = DesignerSession::Current();

    Box(scene, "ControlsPanel", canvas, 10, 10, {640, 1200})
        .AddComponent<platform::Image>(platform::Sprite("ui_panel"), kPanel)
        .raycastTarget = false;
    BuildTopRows(scene, canvas, creator, session);
    const auto sliders = BuildWeightRows(scene, canvas, creator);
    AddRowShares(scene, canvas, sliders);
    BuildPane(scene, canvas, creator, session);
    BuildSimulation(scene, canvas, creator, session);
    BuildBars(scene, canvas, sliders);
    auto& status = Caption(scene, "Status", canvas, 20, 1716, {1040, 70}, "", 28);
    status.italic = true;
    creator.statusText = &status;
    RestoreSession(creator, session);
}

void RegisterLevelDesigner() {
    content::RegisterContent();
    platform::SceneRegistry::Register(kLevelDesignerScene, BuildLevelDesignerScene);
    platform::SceneRegistry::Register("Main", BuildDesignerMain);
}
