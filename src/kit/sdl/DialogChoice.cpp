/*
 * Maps a box's kind to its fixed row of buttons and keeps the index of the chosen one. The index
 * moves by wrapping steps or by a pointed-at button, and any index can be turned into an answer.
 * The buttons live in static arrays, so the span each choice holds stays valid for the whole run.
 */
#include "kit/sdl/DialogChoice.h"

namespace {
constexpr DialogButton OkButtons[] = {{TextId::AnswerOk, MessageAnswer::Ok}};
constexpr DialogButton YesNoButtons[] = {{TextId::AnswerYes, MessageAnswer::Yes},
                                         {TextId::AnswerNo, MessageAnswer::No}};
}  // namespace

std::span<const DialogButton> ButtonsOf(MessageKind kind) {
    if (kind == MessageKind::YesNo) return YesNoButtons;
    return OkButtons;
}

DialogChoice::DialogChoice(MessageKind kind, MessageAnswer preselected)
    : buttons_(ButtonsOf(kind)), yesNo_(kind == MessageKind::YesNo) {
    for (std::size_t button = 0; button < buttons_.size(); ++button) {
        if (buttons_[button].answer == preselected) chosen_ = static_cast<int>(button);
    }
}

void DialogChoice::Move(int step) {
    const int count = static_cast<int>(buttons_.size());
    // The double modulo keeps the result in range for negative steps: with two buttons and chosen
    // 0, Move(-1) gives ((-1 % 2) + 2) % 2 = 1.
    chosen_ = ((chosen_ + step) % count + count) % count;
}

void DialogChoice::Choose(int button) {
    if (button >= 0 && button < static_cast<int>(buttons_.size())) chosen_ = button;
}

MessageAnswer DialogChoice::AnswerOf(int button) const {
    // An index off the row gives the dismissing answer rather than reading past the span.
    if (button < 0 || button >= static_cast<int>(buttons_.size())) return Dismiss();
    return buttons_[static_cast<std::size_t>(button)].answer;
}
