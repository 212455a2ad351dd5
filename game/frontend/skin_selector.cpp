/*
 * Fills the skin shop from the saved preferences and carries out its clicks. At start each skin
 * set in the table gets a slot built from the template that matches its state; after that, a
 * change of state destroys the slot object and builds a new one at the same index. Wearing a skin
 * and the tutorial both find entries in the shared list skinSlots by skin name. CreateSkinSlot
 * does not add to that list, so its callers must store the object it makes wherever it is needed
 * later.
 */
#include "game/frontend/skin_selector.h"

#include <algorithm>
#include <string_view>

#include "game/common/saved_int.h"
#include "game/common/saved_keys.h"
#include "game/common/scene_names.h"
#include "game/frontend/shop_tutorial.h"
#include "game/frontend/skin_grid.h"
#include "game/frontend/skin_names.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr const char* kDefaultSkin = "default";

// The saved string under key, writing fallback first when the key is absent.
std::string SavedString(const char* key, const char* fallback) {
    auto& prefs = platform::Preferences::Instance();
    if (!prefs.HasKey(key)) prefs.SetString(key, fallback);
    return prefs.GetString(key);
}

float RectHeight(const platform::Object& o) {
    const auto* rect = o.GetComponent<platform::RectTransform>();
    return rect ? rect->Height() : 0;
}

float RectWidth(const platform::Object& o) {
    const auto* rect = o.GetComponent<platform::RectTransform>();
    return rect ? rect->Width() : 0;
}

}  // namespace

void SkinSelector::OnStart() {
    if (backButton)
        backButton->AddClickAction([&scene = GetScene()] { scene.RequestLoad(scene_names::kMain); });
    skinSlots.clear();
    // On a first run both keys are absent, so these reads save "default" as the owned list and as
    // the worn skin, and UnlockSkin later has a list to append to.
    const std::vector<std::string> owned =
        SplitSkinNames(SavedString(saved_keys::kUnlockedSkins, kDefaultSkin));
    const std::string worn = SavedString(saved_keys::kSkin, kDefaultSkin);
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const platform::Ref<Skin>& skin = skins[i];
        if (!skin) continue;
        // The place comes from the table position, so an empty entry leaves a gap: with skins[1]
        // empty, skins[2] still gets place 3.
        const auto index = static_cast<std::int32_t>(i + 1);
        const bool isOwned = std::find(owned.begin(), owned.end(), skin->skinName) != owned.end();
        // Worn is tested before owned, so the saved worn skin gets the selected template even when
        // the owned list lacks its name.
        const platform::Ref<platform::Object>& sl =
            skin->skinName == worn ? selectedSkinSlot : (isOwned ? unlockedSkinSlot : lockedSkinSlot);
        skinSlots.push_back(CreateSkinSlot(skin, sl, index));
    }
    if (stars) stars->ShowStarCounter();
    ShowTutorial();
}

// The template passed in decides the behaviour, by object identity: the selected one records its
// skin as worn, the locked one gets a price and a purchase click, and any other gets a wearing
// click. The three template fields must therefore refer to different objects.
std::shared_ptr<SkinSlot> SkinSelector::CreateSkinSlot(const platform::Ref<Skin>& skin,
                                                       const platform::Ref<platform::Object>& sl,
                                                       std::int32_t index) {
    // The record comes back without an object, so OnStart still lists the skin; code that uses an
    // entry tests its slot first.
    if (!sl || !content) {
        platform::LogWarning("SHOP: '" + GetObject().Path() + "' lacks a slot template or its content");
        return std::make_shared<SkinSlot>(skin, nullptr, index);
    }
    platform::Object& obj = GetScene().Instantiate(*sl, content.Get());
    obj.SetName("Slot " + skin->skinName);
    if (platform::Object* sprite = obj.Child("Sprite"))
        if (auto* image = sprite->GetComponent<platform::Image>()) image->sprite = skin->normal;
    const platform::Vec2 at = SkinSlotPosition(index, platform::Canvas::Size().x, RectHeight(obj), paddingY);
    obj.SetLocalPosition({at.x, at.y, 0});
    auto slot = std::make_shared<SkinSlot>(skin, &obj, index);
    // Returns before the button lookup, since the selected template needs no button and must not
    // cause the warning below.
    if (sl.Get() == selectedSkinSlot.Get()) {
        selectedSkin = skin->skinName;
        return slot;
    }
    platform::Object* buttonObject = obj.Child("Button");
    auto* button = buttonObject ? buttonObject->GetComponent<platform::Button>() : nullptr;
    if (!button) {
        platform::LogWarning("SHOP: the slot '" + obj.Path() + "' has no Button");
        return slot;
    }
    if (sl.Get() == lockedSkinSlot.Get()) {
        platform::Object* count = buttonObject->Child("StarCount");
        if (auto* label = count ? count->GetComponent<platform::Label>() : nullptr)
            label->text = std::to_string(skin->starCost);
        button->AddClickAction([this, slot] { AttemptPurchaseSkin(slot); });
    } else {
        button->AddClickAction([this, slot] { SelectSkin(slot); });
    }
    return slot;
}

std::shared_ptr<SkinSlot> SkinSelector::GetSelectedSkin() const {
    for (const auto& entry : skinSlots)
        if (entry->skin && entry->skin->skinName == selectedSkin) return entry;
    return nullptr;
}

void SkinSelector::SelectSkin(const std::shared_ptr<SkinSlot>& slot) {
    if (slot->slot) GetScene().Destroy(*slot->slot);
    // Must run before selectedSkin changes, because GetSelectedSkin searches by that name; the
    // second call below then finds the entry of the newly worn skin.
    if (const std::shared_ptr<SkinSlot> prev = GetSelectedSkin()) {
        CreateSkinSlot(prev->skin, unlockedSkinSlot, prev->index);
        if (prev->slot) GetScene().Destroy(*prev->slot);
    }
    selectedSkin = slot->skin->skinName;
    const std::shared_ptr<SkinSlot> made = CreateSkinSlot(slot->skin, selectedSkinSlot, slot->index);
    // A rebuilt slot's click carries a record of its own, not the one in the list. Storing the new
    // object in the list entry lets the next SelectSkin find and destroy it as the slot worn so
    // far.
    if (const std::shared_ptr<SkinSlot> worn = GetSelectedSkin()) worn->slot = made->slot;
    platform::Preferences::Instance().SetString(saved_keys::kSkin, slot->skin->skinName);
    if (wearSound) wearSound->Play();
}

void SkinSelector::AttemptPurchaseSkin(const std::shared_ptr<SkinSlot>& slot) {
    const std::int32_t have = GetNumStars();
    const Skin& skin = *slot->skin;
    if (have < skin.starCost) return;
    if (skin.skinName == shop_tutorial::kSkinName) {
        if (tutorial) tutorial->SetActive(false);
        platform::Preferences::Instance().SetInt(saved_keys::kTutorialPerformed, 1);
        // Undoes LiftAboveTutorial now that the overlay is off.
        if (slot->slot && content) slot->slot->SetParent(content.Get());
    }
    UnlockSkin(skin.skinName);
    if (stars) {
        stars->AddStars(-skin.starCost, 1.0f);
        stars->ShowStarCounter();
    }
    // The balance was read before AddStars saved its own result, so the price is not taken twice:
    // with 120 stars and a price of 100, 20 is saved. Without a wallet this is the only charge.
    const std::int32_t left = have - skin.starCost;
    SetNumStars(left);
    if (slot->slot) GetScene().Destroy(*slot->slot);
    // A locked slot's record is the one OnStart put in the list, so the list now follows the
    // unlocked copy.
    slot->slot = CreateSkinSlot(slot->skin, unlockedSkinSlot, slot->index)->slot;
    if (purchaseBurst && content && slot->slot) {
        platform::Object& burst = GetScene().Instantiate(*purchaseBurst, content.Get());
        burst.SetLocalPosition(slot->slot->LocalPosition());
    }
    platform::Services::Analytics().ItemAcquired(platform::AcquisitionType::Soft, "skinPurchase",
                                                 static_cast<float>(skin.starCost), skin.skinName,
                                                 static_cast<float>(left));
    // One flush at the end covers the owned list, the balance and the tutorial flag together.
    platform::Preferences::Instance().Flush();
}

// Reads the saved balance rather than the wallet's, so buying works with no wallet set.
std::int32_t SkinSelector::GetNumStars() const {
    return ReadSavedInt(saved_keys::kNumStars, 0);
}

void SkinSelector::SetNumStars(std::int32_t numStars) const {
    platform::Preferences::Instance().SetInt(saved_keys::kNumStars, numStars);
}

// Buying "red" first turns "default" into "default;red", which OnStart splits into two names at
// the next visit.
void SkinSelector::UnlockSkin(const std::string& name) const {
    auto& prefs = platform::Preferences::Instance();
    prefs.SetString(saved_keys::kUnlockedSkins, prefs.GetString(saved_keys::kUnlockedSkins) + ";" + name);
}

// Runs after OnStart has filled the slot list, which it searches for the tutorial's skin.
void SkinSelector::ShowTutorial() {
    // An absent balance counts as none, as GetNumStars would read it.
    if (!tutorial || !shop_tutorial::Due()) return;
    const auto red = std::find_if(skinSlots.begin(), skinSlots.end(), [](const auto& entry) {
        return entry->skin && entry->skin->skinName == shop_tutorial::kSkinName;
    });
    if (red == skinSlots.end() || !(*red)->slot) return;
    platform::Object& target = *(*red)->slot;
    PlaceArrow(target);
    tutorial->SetActive(true);
    LiftAboveTutorial(target);
}

// The caller has checked that tutorial is set. For a target at (200, 300) that is 160 wide and an
// arrow 100 high, the arrow goes to (80, 255).
void SkinSelector::PlaceArrow(const platform::Object& target) const {
    platform::Object* arrow = tutorial->Child("Arrow");
    if (!arrow) return;
    const platform::Vec3 at = target.Position();
    arrow->SetPosition({at.x - 0.75f * RectWidth(target), at.y - 0.45f * RectHeight(*arrow), at.z});
}

void SkinSelector::LiftAboveTutorial(platform::Object& slotObject) const {
    // Re-parenting makes it the last child, drawn above the overlay and hit first.
    slotObject.SetParent(tutorial->Parent());
}
