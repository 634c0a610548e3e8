// xdnd-drop WINDOW X Y FILE...: drops the files on the window at screen
// point (X, Y) through the window system's drag-and-drop protocol, as a
// file manager does, and waits for the window to say it is done.
// Exit status 0 when the drop was accepted and finished, 1 otherwise.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr long PROTOCOLVERSION = 5;

// Shared by the helpers below. main() must open the display and set both windows before it sends
// anything.
Display* display = nullptr;
Window source = 0;
Window target = 0;

Atom atom(const char* name) {
    // False asks the server to create the atom if it does not exist yet, so the order in which the
    // two programs start does not matter.
    return XInternAtom(display, name, False);
}

void sendtotarget(const char* type, long l1, long l2, long l3, long l4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = target;
    event.xclient.message_type = atom(type);
    event.xclient.format = 32;
    // The first value names our window in each message, so the target knows where to send its
    // replies. The four arguments fill the other places.
    event.xclient.data.l[0] = static_cast<long>(source);
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    // With an empty event mask the event goes to the client that created the target window.
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
}

std::string fileuri(const std::string& path) {
    std::string uri = "file://";
    // The bytes are taken as unsigned because isalnum() is undefined for negative values. Bytes
    // outside the kept set are escaped one by one, so a space becomes %20. The path should be
    // absolute, or its first part would stand where a URI has its host.
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "\r\n";
}

// Hands the file list to the window that asked for the selection.
void answer(const XSelectionRequestEvent& request, const std::string& uris) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    // None tells the asker that the conversion was refused. It stays that way for any type but
    // text/uri-list, and the reply is sent all the same so that the asker is not left waiting.
    reply.xselection.property = None;
    if (request.target == atom("text/uri-list")) {
        // The data must be in the property before the notification goes out, since the asker reads
        // it on being notified.
        XChangeProperty(display, request.requestor, request.property, request.target, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(uris.data()),
                        static_cast<int>(uris.size()));
        reply.xselection.property = request.property;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fputs("Usage: xdnd-drop WINDOW X Y FILE...\n", stderr);
        return 2;
    }
    display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    // Base 0 accepts the window id in decimal or, with 0x in front, in hex.
    target = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const long x = std::strtol(argv[2], nullptr, 10);
    const long y = std::strtol(argv[3], nullptr, 10);
    std::string uris;
    for (int i = 4; i < argc; ++i)
        uris += fileuri(argv[i]);

    // Never mapped, so nothing shows on screen. It exists to own the selection and to receive the
    // target's replies.
    source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // Taken before the first message, because the target may ask for the data as soon as it knows
    // of the drag.
    XSetSelectionOwner(display, atom("XdndSelection"), source, CurrentTime);

    // The version sits in the top byte. The lowest bit is left 0, which says that the types
    // offered are all in this message; unused places are 0.
    sendtotarget("XdndEnter", PROTOCOLVERSION << 24, static_cast<long>(atom("text/uri-list")), 0,
                 0);
    // The point is packed with x in the upper 16 bits and y in the lower: (100, 50) becomes
    // 6553650. Both must fit in 16 bits and not be negative, or they would spill into each other.
    sendtotarget("XdndPosition", 0, (x << 16) | y, CurrentTime,
                 static_cast<long>(atom("XdndActionCopy")));

    // One limit for the whole exchange, not for each step.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool dropped = false;
    while (std::chrono::steady_clock::now() < deadline) {
        // XNextEvent() would block on an empty queue and the deadline would never be looked at, so
        // the loop sleeps 5 ms and tries again.
        if (XPending(display) == 0) {
            struct timespec pause {
                0, 5000000
            };
            nanosleep(&pause, nullptr);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionRequest) {
            answer(event.xselectionrequest, uris);
        } else if (event.type == ClientMessage) {
            const Atom type = event.xclient.message_type;
            // The target may send its status more than once; the flag keeps a later one from
            // causing a second drop. The lowest bit of the second value says whether it would
            // accept the drop.
            if (type == atom("XdndStatus") && !dropped) {
                if ((event.xclient.data.l[1] & 1) == 0) return 1; // refused
                sendtotarget("XdndDrop", 0, CurrentTime, 0, 0);
                dropped = true;
            } else if (type == atom("XdndFinished")) {
                return 0;
            }
        }
    }
    // Time ran out before the target reported that it had finished.
    return 1;
}
