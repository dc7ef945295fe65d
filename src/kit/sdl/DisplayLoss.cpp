/*
 * On the X11 driver, installs an Xlib I/O error handler that writes one line straight to stderr
 * and ends the process with _exit. Because of _exit, no exit handlers or destructors run.
 */
#include "kit/sdl/DisplayLoss.h"

#include <SDL_video.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstring>

namespace {

int LeaveNow(Display*) {
    constexpr char Line[] = "verdelune: the display is gone\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, Line, sizeof Line - 1);
    _exit(1);
}

}  // namespace

void LeaveOnDisplayLoss() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(LeaveNow);
}
