// Refusing a change to one of the fixed colours.
#pragma once

// The message and the bell.
void refusefixed();
// 1 when the entry is one of the fixed colours.
int fixedhue(int entry);
