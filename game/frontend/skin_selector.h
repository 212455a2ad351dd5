// SkinSelector: the skin shop of the scene "SkinSelection". It lays out one slot per skin of its table in a
// two-column grid under `content`, each a copy of one of three templates: locked (not owned; shows the price,
// buys on a click), unlocked (owned; wears on a click) and selected (worn; no action). Stars are spent
// through the scene's star wallet. Owned skins, the worn skin and the tutorial flag are saved under
// "unlockedSkins", "skin" and "tutorialPerformed". While the shop tutorial is due (see shop_tutorial.h) an
// overlay points at the slot of "red", lifted above the overlay so that it stays clickable, until "red" is
// bought.
//
// The gameplay scene keeps an inactive SkinSelector too, for its skin table alone: the ball's skin display
// reads it, and an inactive component never sets a shop up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/skin.h"
#include "game/frontend/skin_slot.h"
#include "game/frontend/stars.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

class SkinSelector : public platform::ComponentOf<SkinSelector> {
public:
    platform::Ref<platform::Button> backButton;        // leaves the shop for "Main"; set in the scene
    std::vector<platform::Ref<Skin>> skins;            // the skin table, in slot order; set in the scene
    platform::Ref<Stars> stars;                        // the scene's star wallet and counter
    platform::Ref<platform::Object> lockedSkinSlot;    // templates: a rect root, "Sprite" (image), "Button";
    platform::Ref<platform::Object> unlockedSkinSlot;  // the locked one's button has "StarCount" (label);
    platform::Ref<platform::Object> selectedSkinSlot;  // the selected one needs no button
    platform::Ref<platform::Object> content;           // parent of the slots
    platform::Ref<platform::Object> tutorial;          // overlay with a child "Arrow"
    platform::Ref<platform::Object> purchaseBurst;     // template copied over a slot whose skin is bought
    platform::Ref<platform::AudioSource> wearSound;    // played when an owned skin is put on
    float paddingY = 50;                               // gap between rows, canvas units
    std::string selectedSkin = "default";              // skinName of the worn skin
    std::vector<std::shared_ptr<SkinSlot>> skinSlots;  // one per skin, in table order; made at start

    [[nodiscard]] const char* TypeName() const override { return "SkinSelector"; }
    // The shop set-up.
    void OnStart() override;

    // Copies the template sl under `content` for the skin at grid place index and attaches its click.
    std::shared_ptr<SkinSlot> CreateSkinSlot(const platform::Ref<Skin>& skin,
                                             const platform::Ref<platform::Object>& sl, std::int32_t index);
    // The first entry whose skin is the worn one, or nullptr.
    [[nodiscard]] std::shared_ptr<SkinSlot> GetSelectedSkin() const;
    // Wears an owned skin: its slot becomes the selected one and the slot worn so far an unlocked one.
    void SelectSkin(const std::shared_ptr<SkinSlot>& slot);
    // Buys a locked skin when the stars cover its price; too few stars change nothing.
    void AttemptPurchaseSkin(const std::shared_ptr<SkinSlot>& slot);
    // The saved balance; absent, 0 is written and returned.
    [[nodiscard]] std::int32_t GetNumStars() const;
    // Saves the balance (no flush).
    void SetNumStars(std::int32_t numStars) const;
    // Appends ";" and name to the saved owned skins (no flush).
    void UnlockSkin(const std::string& name) const;

private:
    void ShowTutorial();
    void LiftAboveTutorial(platform::Object& slotObject) const;
    void PlaceArrow(const platform::Object& target) const;
};
