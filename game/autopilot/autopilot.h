// Autopilot: a bot that plays the game through its own input path. Each frame, before the input is read, it
// finds the game controller of the scene in play (a fresh one after every reload), reads the level ahead
// (scene_snapshot.h), lets the landing planner pick where the ball goes (landing_planner.h) and drags its
// finger (finger.h) to put it there. When the run ends it taps the end-screen button: continue after a
// finish, restart after a death. After `tries` failed tries at one level it moves the saved level on by one,
// as a player would through the menu's level field, and taps restart. When the menu prompts towards the shop
// (which holds the ball), it goes there, buys the skin the shop points at and comes back. The shop and the
// pieces are found among the objects that entered play since the last frame (component_holders.h): a frame
// does not walk every object of the scene.
//
// It plays at a skill (skill.h): the perfect bot sees at once and drags without limit; the others see late,
// drag slower, aim worse, look less far ahead and now and then misread a piece (skill_model.h).
//
// With adverts on (autopilot.adverts, for soak runs) it also takes the end screen's advert offers: the second
// chance after a death, the extra stars after a finish. It taps the offer once a try, when it shows ready,
// and waits for its answer: a revived ball plays on in the same try, a skipped advert's dialog is closed
// with its OK. An offer that stays unanswered for kOfferFrames is left.
//
// It keeps a record per level (tries, deaths and what they were from, stars taken, finished, seconds from the
// ball's release to the finish line),
// and, for soak runs, the count of live objects at the start of every try, before its level is built (it
// must come back to the first try's), and the process's resident memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/autopilot/component_holders.h"
#include "game/autopilot/finger.h"
#include "game/autopilot/level_outcome.h"
#include "game/autopilot/scene_snapshot.h"
#include "game/autopilot/skill_model.h"
#include "platform/core/ref.h"
#include "platform/runtime/app.h"
#include "platform/runtime/options.h"
#include "platform/ui/button.h"

class Dialog;
class Main;
class Player;
class SkinSelector;

namespace platform {
class Scene;
}

class Autopilot : public platform::FrameObserver {
public:
    struct Limits {
        int tries = 3;   // tries at one level before moving on
        int levels = 0;  // levels to play before Done(); 0 plays on
        Skill skill = Skill::Perfect;
        bool adverts = false;  // takes the advert offers of the end screen
    };

    // Frames an offer of the end screen is waited on, to show ready and then to be answered.
    static constexpr int kOfferFrames = 300;

    // A try still running after this many seconds of play (the ball at rest where nothing bounces it) is
    // abandoned as a death and the scene loaded again.
    static constexpr double kTrySeconds = 120;

    // The skill's misses are drawn from a generator seeded by a draw of a copy of the game's own: a seeded
    // run plays the same way again, and the game's draws are left as they were.
    explicit Autopilot(Limits limits);
    // The flag that lets the bot play the run, with its line of --help.
    [[nodiscard]] static platform::SwitchFlag Flag();
    // Makes the settings autopilot.tries, autopilot.levels, autopilot.skill and autopilot.adverts known;
    // once, before the settings are read.
    static void DefineSettings();
    // The flag that sets the bot's skill (the setting autopilot.skill), with its line of --help.
    [[nodiscard]] static platform::SettingFlag SkillFlag();
    // The limits of the settings autopilot.tries (at least 1), autopilot.levels, autopilot.skill and
    // autopilot.adverts.
    [[nodiscard]] static Limits LimitsFromSettings();

    // The frame observer: Drive, then the run ends once Done().
    void BeforeFrame(platform::App& app) override;
    // One frame's play of the scene in play; time is the scene's clock.
    void Drive(platform::Scene& scene);

    [[nodiscard]] bool Done() const { return limits_.levels > 0 && resolved_ >= limits_.levels; }
    [[nodiscard]] const std::vector<LevelOutcome>& Outcomes() const { return outcomes_; }
    // Live objects at the start of every try differed from the first try's.
    [[nodiscard]] bool ObjectCountDrifted() const { return objectsDrifted_; }
    // One line: the skill, levels finished, tries and deaths by cause, stars, game time, objects and memory.
    [[nodiscard]] std::string Summary() const;

private:
    void BeginTry(Main& main);
    // Live objects against the first try's, before the level is built.
    void CountObjects(Main& main);
    void Steer(platform::Scene& scene, Player& ball);
    enum class TryEnd { Finished = 0, Died = 1, Abandoned = 2 };
    // Records the end of the try: finished, or a death that may use up the level's tries.
    void EndTry(platform::Scene& scene, Main& main, TryEnd end);
    void TapEndButton(Main& main);
    // True while the offer of button holds the end of the try: it is not ready yet, or tapped and not yet
    // answered (it still shows and no dialog has been closed). Taps it when it is ready.
    bool WaitOnOffer(const platform::Ref<platform::Button>& button);
    // Closes the dialog of a skipped advert; true when it tapped.
    bool CloseDialog(platform::Scene& scene);
    // The shop tutorial holds the ball until "red" is bought, as it holds a player: the autopilot opens the
    // shop, buys "red" and comes back.
    void OpenTheShop(Main& main);
    void BuyTheTutorialSkin(SkinSelector& shop);

    Limits limits_;
    SkillModel skill_;
    Finger finger_;
    // What it reads every frame, kept between frames: the shop, and the pieces of the level.
    ComponentHolders<SkinSelector> shops_;
    ComponentHolders<Dialog> dialogs_;
    PieceIndex pieces_;
    platform::Ref<Main> main_;  // the controller of the try in play; empty after a reload
    std::vector<LevelOutcome> outcomes_;
    int resolved_ = 0;  // levels finished or given up
    bool tryEnded_ = false;
    int offerFrames_ = 0;                    // frames this try's end screen has waited on an offer
    bool offerTapped_ = false;               // this try's offer was taken
    bool offerAnswered_ = false;             // and its advert was skipped
    std::optional<platform::Vec2> offerAt_;  // where the offer stood last frame
    bool released_ = false;                  // the ball has been steered off its start pad in this try
    double releaseTime_ = 0;                 // scene seconds of the release
    std::size_t baselineObjects_ = 0;
    bool objectsDrifted_ = false;
    std::vector<std::size_t> memory_;  // resident bytes at the start of every try
};
