/*
 * Deletes the table's objects before resetting the record that holds their pointers.
 */
#include "ui/mainloop.h"
#include "ui/object.h"
#include "ui/state.h"

void resetui() {
    for (object*& slot : ui.objecttable)
        delete slot;
    ui = uistate{};
    setclosehandler(nullptr);
    setopenhandler(nullptr);
    setsharedkeys(nullptr);
}
