/*
 * Keeps the list of registered screens and moves the program from one to another. switchscreen
 * runs leavescreen and then enterscreen, which share ui.upnow for the screen that is up, while
 * ui.lasteditor remembers where switchback returns to. Objects are reached through the slots
 * listed in each screen, so a slot is read afresh on each use and must outlive the screen's
 * record.
 */
#include "ui/screen.h"

#include "input/pointer.h"
#include "ui/draw.h"
#include "ui/object.h"
#include "ui/state.h"

#include <cstring>

int registerscreen(screen& s) {
    if (s.name == nullptr || findscreen(s.name) != nullptr) return 0;
    // Only the pointer is kept, so the record must stay alive while registered.
    ui.registered.push_back(&s);
    return 1;
}

screen* findscreen(const char* name) {
    if (name == nullptr) return nullptr;
    for (screen* s : ui.registered)
        if (std::strcmp(s->name, name) == 0) return s;
    return nullptr;
}

screen* currentscreen() {
    return ui.upnow;
}

const screen* lasteditorscreen() {
    return ui.lasteditor;
}

int switchback() {
    return ui.lasteditor != nullptr && switchscreen(ui.lasteditor->name);
}

int createscreens() {
    for (screen* s : ui.registered)
        if (s->create != nullptr && !s->create()) return 0;
    return 1;
}

int enterscreen(const char* name) {
    screen* s = findscreen(name);
    if (s == nullptr) return 0;
    // Set before prepare and enter run, so currentscreen already names the new screen inside them.
    ui.upnow = s;
    hidepointer();
    if (s->prepare != nullptr) s->prepare();
    showscreenobjects(*s);
    if (s->enter != nullptr) s->enter();
    makecurrent(*s);
    if (s->curscreenvalue != NOCURSCREEN) ui.lasteditor = s;
    showpointer();
    synccurrent();
    return 1;
}

void leavescreen() {
    if (ui.upnow == nullptr) return;
    hidepointer();
    // Runs the current object's leave callback while the screen's objects are still up.
    setcurrent(-1);
    if (ui.upnow->leave != nullptr) ui.upnow->leave();
    hidescreenobjects(*ui.upnow);
    setdefaulthandler(clearkeyhandler);
    showpointer();
}

int switchscreen(const char* name) {
    // Looked up before anything is taken down, so an unknown name leaves the old screen as it is.
    screen* next = findscreen(name);
    if (next == nullptr) return 0;
    ui.entering = next;
    leavescreen();
    // Cleared before entering, so nextscreen gives nullptr during the new screen's prepare and
    // enter.
    ui.entering = nullptr;
    return enterscreen(name);
}

screen* nextscreen() {
    return ui.entering;
}

int addscreenobject(screen& s, object** slot, int (*belongs)(), const char* help) {
    if (s.objectcount >= MAXSCREENOBJECTS) return 0;
    s.objects[s.objectcount++] = {slot, belongs, help};
    return 1;
}

const char* screenhelp(const screen* s, const object* ob) {
    if (ob == nullptr) return nullptr;
    for (int i = 0; s != nullptr && i < s->objectcount; ++i)
        if (*s->objects[i].slot == ob && s->objects[i].help != nullptr) return s->objects[i].help;
    return ob->help;
}

int screenobjectbelongs(const screenobject& entry) {
    return entry.belongs == nullptr || entry.belongs() != 0;
}

void showscreenobjects(const screen& s) {
    for (int i = 0; i < s.objectcount; ++i)
        if (screenobjectbelongs(s.objects[i])) showobject(*s.objects[i].slot);
}

void hidescreenobjects(const screen& s) {
    // belongs is not asked here, so an object shown outside the arrangement, such as a pop-up
    // menu, is hidden too.
    for (int i = 0; i < s.objectcount; ++i)
        hideobject(*s.objects[i].slot);
}

void makecurrent(const screen& s) {
    if (s.curscreenvalue != NOCURSCREEN) ui.curscreen = s.curscreenvalue;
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

void screendocumentchanged(int changed) {
    if (ui.upnow == nullptr) return;
    hidepointer();
    // Dropping the current object first makes synccurrent run its enter callback again after the
    // redraw if the pointer is still over it.
    setcurrent(-1);
    if (ui.upnow->documentchanged != nullptr)
        ui.upnow->documentchanged(changed);
    else
        drawscreenobjects(*ui.upnow);
    showpointer();
    synccurrent();
}
