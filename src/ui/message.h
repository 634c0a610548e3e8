// The one-line message area at the bottom of every screen.
#pragma once

struct object;

// The area's object, the text last shown, whether a message shows and the
// hold are in the framework's record: messagearea, messagetext,
// messageshowing, messagehold.

// The area's one cell, within its border.
inline constexpr int MESSAGEAREA_WIDTH = 312;
inline constexpr int MESSAGEAREA_HEIGHT = 10;

// Longest text shown; longer texts are cut.
inline constexpr int MESSAGE_MAXCHARS = 38;

// Creates, registers and shows the message area; clears the message state.
// 0 when memory ran out.
int initmessagearea();
// A transient message, ignored while the hold is set. Null or empty: the prompt.
void showmessage(const char* text);
// The same, never held back.
void reportmessage(const char* text);
void holdmessage();
void releasemessage();
