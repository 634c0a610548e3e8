// F1 help: the idle hook that opens the help box, and the text it shows.
#pragma once

struct object;

// helpguard, 1 while the help box is open, is in the framework's record.

// The idle hook: clears a standing message on a press or key, opens help on F1.
void helphook(int flags);
// Opens the help box for the present helpmode and waits until it is closed.
void showhelp();
// The help text of an object (the current object when asked by showhelp).
const char* helptext(const object* ob);
// The help text of the confirm (2) and getstring (3) modes; none for others.
const char* dialoghelp(int mode);
