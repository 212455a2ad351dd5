/*
 * Flips the fullscreen state on a click and rewrites the label every frame from the state the page
 * reports, so the click itself never has to update the text.
 */
#include "game/frontend/fullscreen_switch.h"

#include "platform/core/object.h"
#include "platform/core/web_page.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

void FullscreenSwitch::OnStart() {
    if (auto* button = GetObject().GetComponent<platform::Button>())
        button->AddClickAction([] { platform::web::SetFullscreen(!platform::web::IsFullscreen()); });
}

void FullscreenSwitch::OnUpdate() {
    platform::Object* o = GetObject().Child("Label");
    if (auto* label = o ? o->GetComponent<platform::Label>() : nullptr)
        label->text = platform::web::IsFullscreen() ? "Fullscreen: On" : "Fullscreen: Off";
}
