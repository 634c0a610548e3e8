#include "ui/screen.h"

#include "ui/draw.h"
#include "ui/object.h"

namespace {

screen* registered[SCREEN_COUNT] = {};
screen* upnow = nullptr;
screen* entering = nullptr;

} // namespace

void registerscreen(screenid id, screen* s) {
    registered[id] = s;
}

screen* findscreen(screenid id) {
    return id >= 0 && id < SCREEN_COUNT ? registered[id] : nullptr;
}

screen* currentscreen() {
    return upnow;
}

void createscreens() {
    for (screen* s : registered)
        if (s != nullptr && s->create != nullptr) s->create();
}

void enterfirstscreen(screenid id) {
    screen* s = findscreen(id);
    if (s == nullptr) return;
    upnow = s;
    s->enter();
}

int switchscreen(screenid to) {
    screen* next = findscreen(to);
    if (next == nullptr) return 0;
    entering = next;
    if (upnow != nullptr && upnow->leave != nullptr) upnow->leave();
    entering = nullptr;
    upnow = next;
    next->enter();
    return 1;
}

screen* nextscreen() {
    return entering;
}

int addscreenobject(screen& s, object** slot, int (*belongs)()) {
    if (s.objectcount >= MAXSCREENOBJECTS) return 0;
    s.objects[s.objectcount++] = {slot, belongs};
    return 1;
}

int screenobjectbelongs(const screenobject& entry) {
    return entry.belongs == nullptr || entry.belongs() != 0;
}

void showscreenobjects(const screen& s) {
    for (int i = 0; i < s.objectcount; ++i)
        if (screenobjectbelongs(s.objects[i])) showobject(*s.objects[i].slot);
}

void hidescreenobjects(const screen& s) {
    for (int i = 0; i < s.objectcount; ++i)
        hideobject(*s.objects[i].slot);
}

void makecurrent(const screen& s) {
    if (s.curscreenvalue != CS_UNCHANGED) curscreen = s.curscreenvalue;
    setdefaulthandler(s.defaulthandler);
}

void arrangescreenobjects(const screen& s) {
    for (int i = 0; i < s.objectcount; ++i) {
        object* ob = *s.objects[i].slot;
        if (screenobjectbelongs(s.objects[i]))
            showobject(ob);
        else
            hideobject(ob);
    }
}

void drawscreenobjects(const screen& s) {
    for (int i = 0; i < s.objectcount; ++i)
        drawobject(*s.objects[i].slot);
}
