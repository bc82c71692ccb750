// Start-up and shut-down of whatever stands under the game: the terminal and
// the sound device for a real run, or the headless machine that a test or a
// match has already started.
#pragma once

#include <string>

// Starts the terminal and the sound device unless a machine already runs.
// False, with the reason for standard error, when the terminal cannot be used.
bool platform_start(std::string& reason);
// The terminal back as it was before the game, ahead of the exit itself:
// whatever happens after this (a full disk, a file size limit) cannot leave
// it raw.
void platform_leave_terminal();
// The terminal restored and the speaker stopped.
void platform_stop();
