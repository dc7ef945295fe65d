#pragma once

// Draws the ending's village tableau onto the running kit's screen as the game
// shows it, its first words a few seconds into their typing. False when the
// game's data lacks what the ending needs to start.
bool DrawEndingTableau();
