#pragma once
#include <memory>

#include "platform/dialogs.h"

// Creates the window owned by `owner`, keeps it in its global while it is shown, then deletes it.
template <class Form>
void ShowModalForm(Form*& instance, QWidget* owner) {
    std::unique_ptr<Form> form(new Form(owner));
    instance = form.get();
    struct Forget {
        Form*& instance;
        ~Forget() { instance = nullptr; }
    } forget{instance};
    platform::ShowModal(form.get());
}
