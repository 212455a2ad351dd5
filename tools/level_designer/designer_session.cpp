/*
 * Holds the program's single session, built on the first call.
 */
#include "tools/level_designer/designer_session.h"

DesignerSession& DesignerSession::Current() {
    static DesignerSession session;
    return session;
}
