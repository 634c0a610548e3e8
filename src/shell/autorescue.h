// The rescue copy of a modified document written in the background of the
// main loop (shell/rescuetimer.h says when), so that a kill, a crash or a
// power cut loses seconds of work at most. It is "<name>.rescue" as the
// signal path writes it (document/rescue.h), removed again once nothing is
// left unsaved; a copy this run did not write is never replaced by it.
#pragma once

// Called at the start of every poll; asks the host for the pass the next
// copy needs.
void autorescuepass();
// At the end of the run: the copy goes when nothing is left unsaved.
void endautorescue();
