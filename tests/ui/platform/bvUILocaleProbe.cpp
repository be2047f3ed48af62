// Prints the client locale as the settings compute it in this process's
// environment: "locale=[...]".
#include <iostream>

#include "components/core/thread/bvCORProgramEnd.h"
#include "ui/platform/bvUISettings.h"

static int runProgram()
{
    std::cout << "locale=[" << bvUI::Settings::getLocale() << "]" << std::endl;
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main()
{
    return bvCOR::finishBeforeExit(runProgram());
}
