// The Cluster Sizer, the small square at the Cluster's lower right corner,
// and resizing the cluster.
#pragma once

struct object;

// Sets the cluster's size (each held in 1 .. its largest) and lays out the
// Cluster, the Cluster Sizer and the Zoomed Cluster again.
void resizecluster(int columns, int rows);

void clustersizerdrawcell(object* ob, int col, int row);
int clustersizerhandler(object* ob, int eventflags, int px, int py);
