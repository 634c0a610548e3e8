// The bridge to the outside world. A host shows the adapter's shown page and
// feeds the mouse driver and the keyboard with the user's input.
//
// The program's input code calls pump() once per poll: the host delivers the
// input that has arrived (headless: the next script step), presents a frame
// when the display changed, and when nothing has arrived waits for input, so
// that a polling loop costs no CPU while idle. Passes without input come only
// while the program asks for them (setidlepasses).
#pragma once

#include <string>
#include <vector>

namespace host {

class basehost {
  public:
    virtual ~basehost() = default;
    // Whether a display can be had; when not, reason says why.
    virtual bool displayavailable(std::string& reason) = 0;
    // Whether a mouse is attached.
    virtual bool mousepresent() = 0;
    // One poll's worth of input delivery and presentation.
    virtual void pump() = 0;
    // A delay of the given milliseconds (headless: virtual time).
    virtual void delay(int milliseconds) = 0;
    // The display was switched to graphics or back to text mode.
    virtual void modechanged(bool graphics) = 0;
    // Milliseconds of a clock that never goes back (headless: virtual time),
    // for the program's own timers.
    virtual long long timems();
};

// The host in use; a do-nothing host (no display, no input) until one is set.
basehost& current();
void install(basehost* host);

// The user asked to close the window; the program treats it as Quit. Cleared when read.
bool takecloserequest();
void requestclose();

// A file the user gave the program from outside (dropped on the window,
// say): queued here, taken by the program one drop at a time at a safe point.
void requestopen(const std::string& path);
// A file of a drop of several: the files given before enddrop are one drop,
// which the program takes as a whole.
void requestdropped(const std::string& path);
void enddrop();
// The files of the oldest whole drop, removed from the queue; false when none waits.
bool takeopenrequest(std::vector<std::string>& paths);

// The text the message line shows now, for a host that repeats it elsewhere
// (a web page's live region), its standing prompt too.
void setmessagetext(const std::string& text);
// The text when it changed since the last call; false when it did not.
bool takemessagetext(std::string& text);

// A question or a dialog that is up, in words with how it is answered, for
// the same hosts; "" once it is gone.
void setdialogtext(const std::string& text);
// The text when it changed since the last call; false when it did not.
bool takedialogtext(std::string& text);

// The window's title as the program has it now, from the source the program
// sets; a host that shows a title asks for it on every pass.
void settitlesource(std::string (*source)());
// The title when it changed since the last call; false when it did not, or
// there is no source.
bool taketitle(std::string& title);

// Whether the pointer's arrow is drawn: a host whose pointer is a finger
// (a touch screen) leaves it off, so that none stays behind where the
// finger was. On at first.
void setpointersprite(bool shown);
bool pointersprite();

// Whether a dialog is taking typed text, so that a host leaves it every key
// (a web page keeps Tab for its own focus otherwise). Not at first.
void settakingtext(bool taking);
bool takingtext();

// Whether the program wants passes without input (it acts on idle passes);
// without them a host may wait for the next input. Not wanted at first.
void setidlepasses(bool wanted);
bool idlepasseswanted();

// One pass without input wanted once the milliseconds have passed (the
// program's own timers), in place of any asked for before; -1 asks for none.
void wakeafter(int milliseconds);
// Milliseconds until that pass is due, 0 when it is due, -1 when none is asked for.
int wakeremaining();
// Whether that pass is due now; a due one is taken (no longer asked for).
bool takewake();

} // namespace host
