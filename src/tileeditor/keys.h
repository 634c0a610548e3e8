// The tile editor's single-key commands.
#pragma once

// What a key does on the screen (also the Main Menu's items, by their hot
// keys); 1 when it did something, 0 for a key that does nothing.
int tileeditorcommand(int key);
// The screen's default handler.
void tileeditorkeys(int eventflags);
