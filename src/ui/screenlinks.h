// What the screens lend one another, so that no editor calls another's
// functions: the tile editor's Cluster and Edit Tile objects, which the hue
// editor shows and measures, the Cluster's resize, through which the map
// editor hands its buffer back as the cluster, the current colour, which
// the hue editor starts from and hands back, and the picture import, which
// the tile editor's File menu starts and the PCX screens then show.
// Their links (clusterobject, edittile, recentcolours, curcolour(),
// sizecluster, choosecolour, importpicture) are in the framework's record.
#pragma once

#include "ui/state.h"
