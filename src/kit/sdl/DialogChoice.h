#pragma once

#include <span>

#include "kit/Kit.h"
#include "text/TextId.h"

// The buttons of a message box, left to right.
struct DialogButton {
    TextId label;  // in the game's current language
    MessageAnswer answer;
};

std::span<const DialogButton> ButtonsOf(MessageKind kind);

// Which button of an open box is chosen, and the answers it can give. The
// button that answers `preselected` starts chosen, else the first.
class DialogChoice {
public:
    DialogChoice(MessageKind kind, MessageAnswer preselected);

    int chosen() const { return chosen_; }
    // Steps through the buttons, wrapping round at either end.
    void Move(int step);
    // A button outside the box changes nothing.
    void Choose(int button);
    MessageAnswer Decide() const { return buttons_[static_cast<std::size_t>(chosen_)].answer; }
    MessageAnswer AnswerOf(int button) const;
    // Escape or a close: the answer that changes nothing.
    MessageAnswer Dismiss() const { return yesNo_ ? MessageAnswer::No : MessageAnswer::Ok; }

private:
    std::span<const DialogButton> buttons_;
    bool yesNo_;
    int chosen_ = 0;
};
