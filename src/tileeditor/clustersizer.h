// The Cluster Sizer, the small square at the Cluster's lower right corner.
#pragma once

struct object;

void clustersizerdrawcell(object* ob, int col, int row);
int clustersizerhandler(object* ob, int eventflags, int px, int py);
