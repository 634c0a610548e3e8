/*
 * Tests entries against FIXEDCOLOURS, negative ones counting as fixed, and signals a refused edit.
 */
#include "hueeditor/refusal.h"

#include "display/colours.h"
#include "hueeditor/texts.h"
#include "ui/message.h"

#include <cstdio>

namespace {

constexpr char BELL = '\a';

} // namespace

void refusefixed() {
    showmessage(fixedcolourstext);
    std::fputc(BELL, stdout);
    // No newline follows the bell, so it could otherwise wait in the buffer.
    std::fflush(stdout);
}

int fixedhue(int entry) {
    return entry < FIXEDCOLOURS;
}
