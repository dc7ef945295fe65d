#pragma once

// How the frame loop waits. On the desktop the game sleeps until its frame's
// slot; in the browser a frame is shown only when the game hands control back
// to the page, so the wait happens there (src/kit/web/FrameClock.cpp).

// Holds the end of the current frame back by `ms` milliseconds.
void SleepFor(int ms);
// Called once a frame has been presented.
void AfterPresent();
