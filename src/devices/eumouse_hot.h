// The mouse's hot function: what a click on the table means.
#pragma once

// Reads the buttons and acts on a click; the keyboard's hook runs it on
// every outermost tick once the entry has registered it.
void mousehotfunction();
