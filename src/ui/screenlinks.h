// What the screens lend one another, so that no editor calls another's
// functions: the tile editor's Cluster and Edit Tile objects, which the hue
// editor shows and measures, the Cluster's resize, through which the map
// editor hands its buffer back as the cluster, and the current colour, which
// the hue editor starts from and hands back.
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
