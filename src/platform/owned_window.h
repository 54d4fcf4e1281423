#pragma once
#include <memory>
#include <utility>

#include "platform/dialogs.h"

namespace platform {

// Owns a window for the time it is shown. The window's global points at it meanwhile (other
// windows reach it there) and is cleared before the window is deleted, also when something
// throws while the window is prepared, shown or read.
//
//   OwnedWindow<TgotoForm> form(gotoForm, owner);   // made and registered
//   form->ComboPage->addItem(...);
//   form.ShowModal();
//   if (form->OkClicked) ...                        // read before it goes
template <class Form>
class OwnedWindow {
public:
    template <class... Args>
    explicit OwnedWindow(Form*& global, Args&&... args)
        : form_(std::make_unique<Form>(std::forward<Args>(args)...)), global_(global) {
        global_ = form_.get();
    }
    ~OwnedWindow() { global_ = nullptr; }
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;

    Form* operator->() const { return form_.get(); }
    Form& operator*() const { return *form_; }
    Form* get() const { return form_.get(); }
    // The dialog's result code.
    int ShowModal() const { return platform::ShowModal(form_.get()); }

private:
    std::unique_ptr<Form> form_;
    Form*& global_;
};

// Shows a window that needs nothing before it is shown and gives nothing back.
template <class Form, class... Args>
int ShowModalWindow(Form*& global, Args&&... args) {
    return OwnedWindow<Form>(global, std::forward<Args>(args)...).ShowModal();
}

}  // namespace platform
