// Edge scrolling: the pointer pushed against an edge of the screen moves the
// view, faster the longer it stays there.
#pragma once

// One pass of the default handler's scrolling.
void scrollatedges();
