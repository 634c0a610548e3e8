// The Cluster: the grid of tile numbers shown as tiles.
#pragma once

struct object;

void clusterdrawcell(object* ob, int col, int row);
int clusterhandler(object* ob, int eventflags, int px, int py);
