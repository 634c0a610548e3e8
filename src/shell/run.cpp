#include "shell/run.h"

#include "shell/testpicture.h"

int runprogram()
{
    return showtestpicture();
}
