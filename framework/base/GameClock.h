// The two clocks that time the game, in seconds since the program started. Any thread may read them; only the main
// thread starts and pauses them.
#pragma once

// Notes the start of the program and forgets all pauses.
void hxStartClock();

// Never stands still.
float hxGetSystemTime();

// Game time, which stands still while paused.
float hxGetTime();

void hxPauseTime(bool pause);
bool hxIsGamePaused();
