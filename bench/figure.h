// One printed line per figure, in the form the bench target promises:
// "bench: NAME VALUE UNIT".
#pragma once

void print_figure(const char* name, double value, const char* unit, int decimals);
