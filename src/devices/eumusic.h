// The five sound effects on the speaker.
#pragma once

// Plays an effect (effect_point and the others) when sound is on.
void soundeffect(signed char type);
