#include "shell/testpicture.h"

#include <cstdio>

#include "shell/texts.h"

int showtestpicture()
{
    std::fputs(BANNERTEXT, stdout);
    return 0;
}
