// The five sound effects on the speaker.
#pragma once

void soundeffect(signed char type);
