#pragma once
#include "platform/application.h"

namespace platform {

// Runs a command's body and shows what escapes it as the exception display does, owned by
// `owner`, the window of the command, so that a handler called directly (a button's click, a
// test) never lets an error out. Returns whether the body ran through, so that a caller can stop
// where the error was shown.
template <typename Body>
bool RunGuarded(QWidget* owner, Body&& body) {
    try {
        body();
        return true;
    } catch (...) {
        platform::ShowCurrentException(owner);
        return false;
    }
}

}  // namespace platform
