/*
 * Shows a difficulty curve in a scene, either one already played, taken from CurveSession, or one
 * that fills in while child processes play it. OnStart chooses between the two and starts the
 * workers; Poll adds their JSON lines to the curve and calls Draw, which rebuilds the whole
 * picture. BuildCurveScene sets up the camera, canvas and view, and must fill in the view's
 * program and request before OnStart reads them.
 */
#include "tools/level_designer/curve_view.h"

#include <nlohmann/json.hpp>

#include "content/ui/ui_kit.h"
#include "game/levelgen/levels.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "tools/level_designer/curve_drawing.h"
#include "tools/level_designer/designer_session.h"
#include "tools/level_designer/level_designer_scene.h"
#include "tools/level_designer/paused_polls.h"
#include "tools/level_designer/simulation.h"

namespace {

constexpr double kRedrawSeconds = 0.5;  // a drawing is a few hundred objects: not every frame

// The same wording as CurveNote, which takes a CurveCommand instead; change the two together.
std::string Note(const CurveRequest& request) {
    return std::to_string(request.runs) + " seeds a level from " + std::to_string(request.firstSeed) +
           ", up to " + std::to_string(kTriesPerRun) + " tries a run";
}

}  // namespace

// Made at the first call and shared by the whole process. A played curve has to be put here before
// the scene is built, as both BuildCurveScene and OnStart look for it.
CurveSession& CurveSession::Current() {
    static CurveSession session;
    return session;
}

void CurveView::OnCreate() {
    GetScene().AddDumpSection("curve", *this, [this] {
        return nlohmann::json{{"running", Running()}, {"received", received_}, {"expected", expected_}};
    });
    GetScene().System<PausedPolls>().Add(*this);
}

void CurveView::OnStart() {
    const CurveSession& session = CurveSession::Current();
    if (session.played) {
        curve_ = *session.played;
        DrawCurve(GetScene(), GetObject(), curve_, session.note);
        return;
    }
    if (!Levels::tiers) Levels::GenerateLevelTiers();
    curve_ = EmptyCurve(*Levels::tiers, request);
    const std::string range = std::to_string(request.first) + "-" + std::to_string(request.last);
    // One worker per skill, so the skills play side by side. Each gets only the first profile, so
    // request.profiles must not be empty.
    for (const Skill skill : request.skills) {
        (void)workers_.Start({program, "--curve", range, "--skill", std::string(SkillName(skill)),
                              "--profile", std::string(ProfileName(request.profiles.front())), "--runs",
                              std::to_string(request.runs), "--seed", std::to_string(request.firstSeed),
                              "--json"});
    }
    // Runs times levels times workers: 5 runs over levels 1 to 40 with 4 workers make 800.
    expected_ = request.runs * (request.last - request.first + 1) * static_cast<int>(workers_.Size());
    Draw();
}

bool CurveView::Running() const {
    return workers_.Running();
}

void CurveView::Poll() {
    workers_.ReadLines([this](const std::string& line) {
        if (const auto record = ReadTrialLine(line)) {
            AddRun(curve_, record->skill, record->profile, record->trial);
            ++received_;
        }
    });
    const double now = GetScene().Clock().time;
    // Taken after the lines are read. Runs not yet drawn wait until kRedrawSeconds have passed
    // since the last drawing, unless the workers have stopped; then they are drawn at once.
    const bool done = !Running();
    if (received_ != drawn_ && (done || now - drawnAt_ >= kRedrawSeconds)) Draw();
}

void CurveView::Draw() {
    std::string note = Note(request);
    if (expected_ > 0)
        note += Running()
                    ? "; playing: " + std::to_string(received_) + " of " + std::to_string(expected_) + " runs"
                    : "; " + std::to_string(received_) + " runs";
    DrawCurve(GetScene(), GetObject(), curve_, note);
    drawn_ = received_;
    drawnAt_ = GetScene().Clock().time;
}

void BuildCurveScene(platform::Scene& scene) {
    platform::Object& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetLocalPosition({0, 0, -10});
    camera.AddComponent<platform::Camera>().backgroundColor = platform::Color::Bytes(34, 38, 54);
    platform::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    platform::Object& view = content::ui::FullRect(scene, "Curve", canvas);
    auto& curve = view.AddComponent<CurveView>();
    curve.program = DesignerSession::Current().program;
    curve.request.skills.assign(kSkills.begin(), kSkills.end());
    curve.request.profiles = {PreviewProfile::Easy};
    // A curve that was already played is shown without the button back to the designer.
    if (CurveSession::Current().played) return;
    auto& back = content::ui::TextButton(scene, "Designer", canvas, {380, -880}, {240, 80}, "Designer",
                                         platform::Color::Bytes(255, 196, 54));
    back.AddClickAction([s = &scene] { s->RequestLoad(kLevelDesignerScene); });
}
