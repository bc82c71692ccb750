// The keys of a screen drawn over the table (the help, the review): the
// next key, or overlayclicked for a click, which closes it. The boss keys
// and a click of both buttons show the boss screen meanwhile, by the way the
// screen gives, and are not returned.
#pragma once

constexpr int overlayclicked = 0;

int readoverlaykey(void (*showboss)());
