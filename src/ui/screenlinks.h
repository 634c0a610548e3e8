// What the screens lend one another, so that no editor calls another's
// functions: the tile editor's Cluster and Edit Tile objects, which the hue
// editor shows and measures, the Cluster's resize, through which the map
// editor hands its buffer back as the cluster, the current colour, which
// the hue editor starts from and hands back, and the picture import, which
// the tile editor's File menu starts and the PCX screens then show.
#pragma once

struct object;

// Created by the tile editor.
inline object* clusterobject = nullptr;
inline object* edittile = nullptr;

// Recently used colours, most recent first; the first is the edit colour.
inline int recentcolours[8] = {15, 0, 1, 2, 3, 4, 5, 6};
inline int& curcolour = recentcolours[0];

// Gives the Cluster object the cluster's size; the tile editor installs it.
inline void (*sizecluster)(int columns, int rows) = nullptr;

// Makes a colour the current one, as a choice in the tile editor's colour
// panels does; the tile editor installs it when it creates its screen.
inline void (*choosecolour)(int colour) = nullptr;

// Reads a picture for the PCX screens: 1 when it is there to be shown, 0 when
// it was refused (every refusal already reported). The PCX screens install it.
inline int (*importpicture)(const char* name) = nullptr;
