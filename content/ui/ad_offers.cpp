/*
 * Connects the end screen's two offer buttons to rewarded adverts and adds the scene's advert and
 * settings services. BuildAdOffers makes both dialogs first, because Offer hands the pair to the
 * reward component it puts on a button. Main must already hold its buttons by then, as they are
 * read once, here.
 */
#include "content/ui/ad_offers.h"

#include <string>

#include "content/ui/ui_kit.h"
#include "game/flow/main.h"
#include "game/frontend/dialog.h"
#include "game/services/kova_ads_reward.h"
#include "game/services/pelm_ads_banner.h"
#include "game/services/pelm_remote_config.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;

// Just under the card that holds the offer it answers (the card's foot is at y -230 of the end screen's
// panel).
constexpr platform::Vec2 kDialogAt{0, -350};
// Centred at y -350 and 230 high, the dialog has its top edge at -235, 5 units below the card's
// foot.
constexpr platform::Vec2 kDialogSize{760, 230};

Object& DialogTemplate(platform::Scene& scene, const char* name, const std::string& text) {
    Object& o = scene.CreateTemplate(name);
    o.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kDialogSize,
                                                    kDialogAt);
    o.AddComponent<platform::Image>(platform::Sprite("ui_card"), Color::Bytes(250, 250, 255, 245));
    ui::Text(scene, "Text", o, {0, 45}, {700, 110}, text, 40, true).color = ui::kShadowInk;
    ui::TextButton(scene, "OkButton", o, {0, -62}, {220, 86}, "OK", Color::Bytes(70, 200, 120));
    o.AddComponent<Dialog>();
    return o;
}

// Both buttons get the same component and the same two dialogs; the placement id is what tells one
// offer from the other.
void Offer(platform::Button& button, Main& main, const char* placement, Object& starDialog,
           Object& secondChanceDialog) {
    auto& reward = button.GetObject().AddComponent<KovaADSReward>();
    reward.main = &main;
    reward.myPlacementId = placement;
    reward.starAdNotCompletedDialog = &starDialog;
    reward.secondChanceAdNotCompletedDialog = &secondChanceDialog;
}

}  // namespace

// Call once per scene: a second call would put another reward component on each button and create
// a second Services object.
void BuildAdOffers(platform::Scene& scene, Main& main) {
    Object& starDialog =
        DialogTemplate(scene, "StarAdNotCompletedDialog", "The advert was not watched to the end: no stars.");
    Object& secondChanceDialog = DialogTemplate(scene, "SecondChanceAdNotCompletedDialog",
                                                "The advert was not watched to the end: no second chance.");
    // An offer whose button is not set is skipped without an error, while the dialogs and services
    // are still built.
    if (main.getExtraStarsButton)
        Offer(*main.getExtraStarsButton, main, KovaADSReward::kExtraStars, starDialog, secondChanceDialog);
    if (main.secondChanceButton)
        Offer(*main.secondChanceButton, main, KovaADSReward::kSecondChance, starDialog, secondChanceDialog);

    // These two belong to no button, so they sit on an object of their own.
    Object& services = scene.CreateObject("Services");
    services.AddComponent<PelmAdsBanner>();
    services.AddComponent<PelmRemoteConfig>();
}

}  // namespace content
