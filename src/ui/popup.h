// Pop-up windows that keep the screen under them, and the two modal
// dialogs built on them: the two-option question and the one-line entry.
#pragma once

// The pixels under a pop-up window, saved when it opens.
struct popup {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    unsigned char* image = nullptr; // w x h bytes, row after row; none when not saved
};

// Saves the w x h rectangle at (x, y) of the draw page. 1 when saved, 0 when
// there was no memory (image is then none).
int openpopup(popup* p, int x, int y, int w, int h);
// Puts the saved pixels back; nothing when there are none.
void closepopup(popup* p);
// Releases the saved pixels.
void freepopup(popup* p);

// Opens a pop-up sized to the text (negative x or y: centred) and draws the
// text box with a frame in fg. 1 when opened and drawn, 0 when not.
int popupbox(popup* p, int x, int y, int fg, int bg, int hot, const char* text);

// Asks the question with two options; hotkey (0 for none) answers the first.
// 1 for the first option, 0 for the second or when it cannot be shown.
int confirm(const char* question, const char* first, const char* second, int hotkey);

// One-line text entry over the screen. The text is UTF-8, its letters shown
// one cell each; maxlen counts letters, and the buffer holds (maxlen - 1) x 4
// + 1 bytes. A typed key beyond ASCII (eventkey of 80h or more) is that
// letter. The new length in letters when accepted, -1 when cancelled or out
// of memory, 0 when it refused to start (buffer unchanged).
int getstring(int x, int y, int width, const char* prompt, char* buffer, int maxlen);
