// The PCX Image object: the picture on page 1 with lines marking its extent,
// and the press and drag that chooses a part of it in whole tiles.
#pragma once

struct object;

// The lines just right of and below a picture smaller than the screen, on
// the draw page.
void drawextentlines(int colour);
void pcximagedrawall(object* ob);
int pcximagehandler(object* ob, int flags, int px, int py);
