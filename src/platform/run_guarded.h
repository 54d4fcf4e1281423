#pragma once
#include "platform/application.h"

namespace platform {

// Runs a command's body and shows what escapes it as the exception display does, so that a
// handler called directly (a button's click, a test) never lets an error out.
template <typename Body>
void RunGuarded(Body&& body) {
    try {
        body();
    } catch (...) {
        platform::ShowCurrentException();
    }
}

// The same for a command of `owner`, which owns the message.
template <typename Body>
void RunGuarded(QWidget* owner, Body&& body) {
    try {
        body();
    } catch (...) {
        platform::ShowCurrentException(owner);
    }
}

}  // namespace platform
