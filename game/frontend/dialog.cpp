/*
 * Finds the button at creation and attaches its click at start, so the button must already be in
 * the dialog's tree when it is created.
 */
#include "game/frontend/dialog.h"

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

void Dialog::OnCreate() {
    ok = GetObject().GetComponentInChildren<platform::Button>();
}

void Dialog::OnStart() {
    if (!ok) {
        platform::LogWarning("DIALOG: '" + GetObject().Path() + "' has no OK button; it cannot be closed");
        return;
    }
    ok->AddClickAction([this] { GetScene().Destroy(GetObject()); });
}
