/*
 * Checks how the started kit turns SDL pad input into its pad bits, using SDL virtual joysticks
 * attached after the kit has started. VirtualPad attaches and opens one virtual device, either a
 * full game controller or a plain joystick with two axes, twelve buttons and one hat.
 * SdlPadTest::Check applies one press per case, lets the kit take in events through
 * ProcessMessages, compares PadState, then releases every button, axis and hat so each case starts
 * from rest. Other tests plug and unplug pads while the kit runs, and hold a button through a
 * message box.
 */
#include <SDL.h>

#include <functional>
#include <vector>

#include "SdlKitFixture.h"

namespace {

// A virtual pad plugged in while the kit runs.
class VirtualPad {
public:
    // With controller set, SDL gets every game controller axis and button; (1u << MAX) - 1 sets
    // one mask bit for each index below the count, so all of them are mapped. Otherwise the device
    // is a generic joystick whose buttons keep their raw order.
    explicit VirtualPad(bool controller) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        if (controller) {
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            desc.naxes = SDL_CONTROLLER_AXIS_MAX;
            desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
            desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        } else {
            desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
            desc.naxes = 2;
            desc.nbuttons = 12;
            desc.nhats = 1;
        }
        // If attaching fails, opening the returned index gives no joystick, and ok() reports that;
        // the tests assert ok() before pressing anything.
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = SDL_JoystickOpen(index);
        // The instance id is kept because device indices shift as pads come and go; Unplug finds
        // the device again by this id.
        id_ = SDL_JoystickInstanceID(joystick_);
    }
    // Copying is deleted so the joystick is closed and detached exactly once, here or by an
    // earlier Unplug.
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool ok() const { return joystick_ != nullptr; }
    SDL_Joystick* joystick() const { return joystick_; }

    // Unplug returns at once when already closed, so an explicit Unplug followed by the destructor
    // does no harm. It closes the handle first, then scans the current device indices for the
    // remembered id and detaches that device.
    void Unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id_) SDL_JoystickDetachVirtual(index);
        }
    }

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

// One step of Check: a name for the failure trace, an action on the open joystick, and the
// PadState expected afterwards.
struct PadCase {
    const char* name;
    std::function<void(SDL_Joystick*)> press;
    int expected;
};

class SdlPadTest : public SdlKitTest {
protected:
    void SetUp() override {
        SdlKitTest::SetUp();
        // The test window never has the focus, without which SDL drops pad input.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }

    void Check(VirtualPad& pad, const std::vector<PadCase>& cases) {
        for (const PadCase& c : cases) {
            SCOPED_TRACE(c.name);
            c.press(pad.joystick());
            // A press reaches PadState only after ProcessMessages has run, so this call must sit
            // between the press and the check.
            kit_.ProcessMessages();
            EXPECT_EQ(kit_.PadState(), c.expected);
            // Release everything for the next case.
            for (int button = 0; button < SDL_JoystickNumButtons(pad.joystick()); ++button) {
                SDL_JoystickSetVirtualButton(pad.joystick(), button, 0);
            }
            for (int axis = 0; axis < SDL_JoystickNumAxes(pad.joystick()); ++axis) {
                SDL_JoystickSetVirtualAxis(pad.joystick(), axis, 0);
            }
            // Only the plain joystick has a hat; the controller descriptor leaves nhats at zero.
            if (SDL_JoystickNumHats(pad.joystick()) > 0) {
                SDL_JoystickSetVirtualHat(pad.joystick(), 0, SDL_HAT_CENTERED);
            }
        }
    }
};

// Button and Axis build the press actions for PadCase: one holds a button down, the other sets an
// axis to a value.
auto Button(int button) {
    return [button](SDL_Joystick* pad) { SDL_JoystickSetVirtualButton(pad, button, 1); };
}
auto Axis(int axis, Sint16 value) {
    return [axis, value](SDL_Joystick* pad) { SDL_JoystickSetVirtualAxis(pad, axis, value); };
}

TEST_F(SdlPadTest, AGameControllerMapsToThePadBits) {
    VirtualPad pad(true);
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    // The kit has to take in the device-added event before PadCount can see the new pad.
    kit_.ProcessMessages();
    ASSERT_EQ(kit_.PadCount(), 1);
    // A stick deflection of 6000 still reads 0, inside the dead zone, while full deflection gives
    // a direction. The case name calls Start's 0x2000 the pause, and it takes no PadButton number.
    Check(pad, {
        {"nothing", [](SDL_Joystick*) {}, 0},
        {"A is button 1", Button(SDL_CONTROLLER_BUTTON_A), PadButton(1)},
        {"B is button 2", Button(SDL_CONTROLLER_BUTTON_B), PadButton(2)},
        {"Back is button 9", Button(SDL_CONTROLLER_BUTTON_BACK), PadButton(9)},
        {"Start is button 10, the pause", Button(SDL_CONTROLLER_BUTTON_START), 0x2000},
        {"right trigger is button 8", Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), PadButton(8)},
        {"d-pad up", Button(SDL_CONTROLLER_BUTTON_DPAD_UP), PadUp},
        {"d-pad down", Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN), PadDown},
        {"d-pad left", Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), PadLeft},
        {"d-pad right", Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), PadRight},
        {"stick left", Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768), PadLeft},
        {"stick down", Axis(SDL_CONTROLLER_AXIS_LEFTY, 32767), PadDown},
        {"stick inside the dead zone", Axis(SDL_CONTROLLER_AXIS_LEFTX, 6000), 0},
    });
}

TEST_F(SdlPadTest, APlainJoystickNumbersItsButtonsInOrder) {
    VirtualPad pad(false);
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    kit_.ProcessMessages();
    ASSERT_EQ(kit_.PadCount(), 1);
    // The plain joystick's button 0 is PadButton(1), and button 9 is 0x2000, the same bit as a
    // controller's Start. A negative value on axis 1 reads as up.
    Check(pad, {
        {"first button", Button(0), PadButton(1)},
        {"tenth button", Button(9), 0x2000},
        {"hat up", [](SDL_Joystick* j) { SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_UP); }, PadUp},
        {"stick right", Axis(0, 32767), PadRight},
        {"stick up", Axis(1, -32768), PadUp},
    });
}

TEST_F(SdlPadTest, PadsComeAndGoWhileTheGameRuns) {
    EXPECT_EQ(kit_.PadCount(), 0);
    EXPECT_EQ(kit_.PadState(), 0);
    VirtualPad first(true);
    VirtualPad second(false);
    kit_.ProcessMessages();
    EXPECT_EQ(kit_.PadCount(), 2);
    SDL_JoystickSetVirtualButton(second.joystick(), 0, 1);
    kit_.ProcessMessages();
    // PadState reads only pad 1, the first pad plugged in, so a button held on the second pad
    // shows nothing while the first is present.
    EXPECT_EQ(kit_.PadState(), 0) << "pad 1 is the first plugged in";

    first.Unplug();
    kit_.ProcessMessages();
    EXPECT_EQ(kit_.PadCount(), 1);
    // After the first pad leaves, the second pad becomes pad 1, and its button, held since
    // earlier, shows at once.
    EXPECT_EQ(kit_.PadState(), PadButton(1)) << "the other pad is now pad 1";
    second.Unplug();
    kit_.ProcessMessages();
    EXPECT_EQ(kit_.PadCount(), 0);
    EXPECT_EQ(kit_.PadState(), 0);
}

// The button that answers a box is still down when the game reads its pad
// next: taken for a fresh press, the player would jump.
TEST_F(SdlPadTest, TheButtonThatAnsweredABoxIsNoFreshPressAfterIt) {
    VirtualPad pad(true);
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    SDL_Joystick* joystick = pad.joystick();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    kit_.ProcessMessages();
    ASSERT_EQ(kit_.PadState(), PadRight);

    // Seen by the box's first look at the pad: a fresh press, Yes.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // A is pressed without a ProcessMessages call before the box opens, so the box's first look at
    // the pad finds it fresh and answers Yes.
    EXPECT_EQ(kit_.ShowMessage("よろしいですか?", "確認", MessageKind::YesNo), MessageAnswer::Yes);
    EXPECT_EQ(kit_.PadState(), PadRight) << "held through the box: still held";
    kit_.ProcessMessages();
    EXPECT_EQ(kit_.PadState(), PadRight) << "the answer is held back until let go";

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    kit_.ProcessMessages();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    kit_.ProcessMessages();
    EXPECT_EQ(kit_.PadState(), PadRight | PadButton(1)) << "pressed again, it counts";
}

}  // namespace
