// Prints the client locale as the settings compute it in this process's
// environment: "locale=[...]".
#include <iostream>

#include "ui/platform/bvUISettings.h"

int main()
{
    std::cout << "locale=[" << bvUI::Settings::getLocale() << "]" << std::endl;
    return 0;
}
