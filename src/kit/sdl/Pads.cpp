/*
 * Turns the first connected game pad into one state word of direction and button bits. Handle
 * keeps pads_ in plug-in order from joystick add and remove events. Held reads pad 1 through its
 * game controller mapping when it has one, and as a raw joystick otherwise. heldBack_ masks inputs
 * that answered a message box: AfterBox sets its bits, and Update clears each bit once that input
 * is released.
 */
#include "kit/sdl/Pads.h"

#include <algorithm>

#include "kit/Kit.h"

namespace {

// A stick pushed past this (of 32767) counts as a direction; nearer the
// centre a worn stick drifts.
constexpr int DeadZone = 11500;
// Raw joystick buttons beyond this count are not read.
constexpr int MaxButtons = 28;

struct ControllerInput {
    bool trigger;  // an analogue trigger, read as a button when pressed half-way
    // A controller button number, or an axis number when trigger is set.
    int id;
};

// Pad button n of a game controller is entry n - 1: the two main face buttons
// come first (the game's jump and ability), and Start is button 10, the
// default pause.
constexpr ControllerInput ControllerButtons[] = {
    {false, SDL_CONTROLLER_BUTTON_A},
    {false, SDL_CONTROLLER_BUTTON_B},
    {false, SDL_CONTROLLER_BUTTON_X},
    {false, SDL_CONTROLLER_BUTTON_Y},
    {false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {true, SDL_CONTROLLER_AXIS_TRIGGERLEFT},
    {true, SDL_CONTROLLER_AXIS_TRIGGERRIGHT},
    {false, SDL_CONTROLLER_BUTTON_BACK},
    {false, SDL_CONTROLLER_BUTTON_START},
    {false, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {false, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {false, SDL_CONTROLLER_BUTTON_GUIDE},
    {false, SDL_CONTROLLER_BUTTON_MISC1},
    {false, SDL_CONTROLLER_BUTTON_PADDLE1},
    {false, SDL_CONTROLLER_BUTTON_PADDLE2},
    {false, SDL_CONTROLLER_BUTTON_PADDLE3},
    {false, SDL_CONTROLLER_BUTTON_PADDLE4},
    {false, SDL_CONTROLLER_BUTTON_TOUCHPAD},
};

// With x = -20000 and y = 5000 only PadLeft is set, since 5000 lies inside the dead zone. A
// diagonal pushed past both thresholds sets two bits.
int StickBits(int x, int y) {
    int bits = 0;
    if (x < -DeadZone) bits |= PadLeft;
    if (x > DeadZone) bits |= PadRight;
    if (y < -DeadZone) bits |= PadUp;
    if (y > DeadZone) bits |= PadDown;
    return bits;
}

int ControllerState(SDL_GameController* pad) {
    auto held = [pad](int button) {
        return SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(button)) != 0;
    };
    auto axis = [pad](int axis) {
        return SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(axis));
    };
    // The left stick and the d-pad are OR-ed together, so either one can steer.
    int bits = StickBits(axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY));
    if (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) bits |= PadDown;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) bits |= PadLeft;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) bits |= PadRight;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_UP)) bits |= PadUp;
    for (int n = 1; n <= static_cast<int>(std::size(ControllerButtons)); ++n) {
        const ControllerInput& input = ControllerButtons[n - 1];
        // A trigger counts once it is past 32767 / 2 = 16383; for example entry 7, the left
        // trigger, then sets PadButton(7).
        if (input.trigger ? axis(input.id) > 32767 / 2 : held(input.id)) bits |= PadButton(n);
    }
    return bits;
}

int JoystickState(SDL_Joystick* pad) {
    // Axes 0 and 1 are taken as the stick; a device with fewer than two axes gives no stick bits.
    int bits = SDL_JoystickNumAxes(pad) >= 2
                   ? StickBits(SDL_JoystickGetAxis(pad, 0), SDL_JoystickGetAxis(pad, 1))
                   : 0;
    if (SDL_JoystickNumHats(pad) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(pad, 0);
        if (hat & SDL_HAT_DOWN) bits |= PadDown;
        if (hat & SDL_HAT_LEFT) bits |= PadLeft;
        if (hat & SDL_HAT_RIGHT) bits |= PadRight;
        if (hat & SDL_HAT_UP) bits |= PadUp;
    }
    // The count is capped at MaxButtons, so PadButton is never asked for a number above 28.
    const int buttons = std::min(SDL_JoystickNumButtons(pad), MaxButtons);
    for (int n = 1; n <= buttons; ++n) {
        if (SDL_JoystickGetButton(pad, n - 1)) bits |= PadButton(n);
    }
    return bits;
}

}  // namespace

void Pads::Handle(const SDL_Event& event) {
    if (event.type == SDL_JOYDEVICEADDED) Add(event.jdevice.which);
    if (event.type == SDL_JOYDEVICEREMOVED) Remove(event.jdevice.which);
}

void Pads::Add(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A negative id means the lookup failed, and a device whose id is already in the list is not
    // added a second time.
    if (id < 0 || std::any_of(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; })) {
        return;
    }
    Pad pad;
    pad.id = id;
    // The controller interface is tried first. The raw joystick is opened only when the device has
    // no mapping or the controller failed to open, so each Pad holds one of the two.
    if (SDL_IsGameController(deviceIndex)) pad.controller.reset(SDL_GameControllerOpen(deviceIndex));
    if (!pad.controller) pad.joystick.reset(SDL_JoystickOpen(deviceIndex));
    // A device that neither interface could open is dropped.
    if (pad.controller || pad.joystick) pads_.push_back(std::move(pad));
}

void Pads::Remove(SDL_JoystickID id) {
    // The pads after the removed one move up, so unplugging the first pad makes the second pad pad
    // 1.
    std::erase_if(pads_, [id](const Pad& pad) { return pad.id == id; });
}

// Only held-back bits that are still held are kept, so a bit clears on the first frame its input
// reads released.
void Pads::Update() { heldBack_ &= Held(); }

void Pads::AfterBox(int seenBefore) {
    Update();
    // If seenBefore has button 1 down and buttons 1 and 2 are held now, only button 2 is held
    // back: button 1 stays down, and button 2 reads up until it is let go.
    heldBack_ |= Held() & ~seenBefore;
}

int Pads::Held() const {
    // Only pad 1 is read; any other pads plugged in are ignored.
    if (pads_.empty()) return 0;
    const Pad& first = pads_.front();
    return first.controller ? ControllerState(first.controller.get())
                            : JoystickState(first.joystick.get());
}
