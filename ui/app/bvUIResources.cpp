#include "ui/app/bvUIResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function outside any namespace.
static void initClientResources()
{
    Q_INIT_RESOURCE(ui);
    Q_INIT_RESOURCE(translations);
}

namespace bvUI {

void initResources()
{
    initClientResources();
}

}  // namespace bvUI
