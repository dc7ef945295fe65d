#pragma once

// When the X server goes away (killed, or the desktop session ends), Xlib
// calls exit(). The exit handlers then run the kit's destructor, and
// SDL_DestroyWindow waits on the dead connection for ever, spinning. The game
// leaves at once instead, touching the connection no more: its files are
// written to a temporary file and renamed, so none is ever left half written.
// Does nothing on a video driver other than X11.
void LeaveOnDisplayLoss();
