// The Zoomed Cluster: the whole cluster at twice its size, in zoom mode.
#pragma once

struct object;

void zoomedclusterdrawcell(object* ob, int col, int row);
int zoomedclusterhandler(object* ob, int eventflags, int px, int py);
void zoomedclusterenter(object* ob);
void zoomedclusterleave(object* ob);
