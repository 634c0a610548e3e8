// Texts of the tile editor screen.
#pragma once

// Draw Mode box labels; the hot-key letter carries bit 7.
inline constexpr const char* drawmodelabels[3] = {
    "P\xE1"
    "ste",
    "\xC4"
    "ots",
    "\xCC"
    "ine",
};

inline constexpr char zoommodetext[] = "Zoom mode";
inline constexpr char leavingzoomtext[] = "Leaving zoom mode";
inline constexpr char tiletypetext[] = "tile type %d";
inline constexpr char tilebanktext[] = "tile bank %d (of %d)";

// Names of the screen's edits, as undo and redo report them.
inline constexpr char drawtilestep[] = "draw in tile %d";
inline constexpr char drawclusterstep[] = "draw in the cluster";
inline constexpr char keydotstep[] = "dot in colour %d";
inline constexpr char replacestep[] = "colour %d to %d";
inline constexpr char replaceclusterstep[] = "colour %d to %d in the cluster";
inline constexpr char copytilestep[] = "copy tile %d to %d";
inline constexpr char clustertilestep[] = "tile %d into the cluster";
inline constexpr char clusterblockstep[] = "cluster of %d x %d tiles";
inline constexpr char clustersizestep[] = "cluster size %d x %d";
inline constexpr char undotilestep[] = "u on tile %d";
inline constexpr char undoclusterstep[] = "u on the cluster";
// The tools, in the order of the Tools Menu's items.
inline constexpr const char* toolsteps[8] = {
    "Clear tile %d",   "H-Flip tile %d",  "V-Flip tile %d",  "Rotate tile %d",
    "L-Shift tile %d", "R-Shift tile %d", "U-Shift tile %d", "D-Shift tile %d",
};
