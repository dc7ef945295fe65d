#include "kit/sdl/MessageBox.h"

#include <SDL_messagebox.h>

#include <array>

namespace {
enum ButtonId { OkButton, YesButton, NoButton };

constexpr std::array<SDL_MessageBoxButtonData, 1> OkButtons{{
    {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, OkButton,
     "OK"},
}};
constexpr std::array<SDL_MessageBoxButtonData, 2> YesNoButtons{{
    {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, YesButton, "はい"},
    {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, NoButton, "いいえ"},
}};
}  // namespace

MessageAnswer ShowMessageBox(SDL_Window* owner, const std::string& text,
                             const std::string& caption, MessageKind kind) {
    SDL_MessageBoxData box{};
    box.window = kind == MessageKind::Plain ? nullptr : owner;
    box.title = caption.c_str();
    box.message = text.c_str();
    const bool yesNo = kind == MessageKind::YesNo;
    box.flags = SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT |
                (kind == MessageKind::Error   ? SDL_MESSAGEBOX_ERROR
                 : yesNo                      ? SDL_MESSAGEBOX_WARNING
                                              : SDL_MESSAGEBOX_INFORMATION);
    box.buttons = yesNo ? YesNoButtons.data() : OkButtons.data();
    box.numbuttons = yesNo ? static_cast<int>(YesNoButtons.size()) : static_cast<int>(OkButtons.size());
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) pressed = -1;
    if (!yesNo) return MessageAnswer::Ok;
    return pressed == YesButton ? MessageAnswer::Yes : MessageAnswer::No;
}
