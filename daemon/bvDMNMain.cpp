#include "application/bvAPPServiceConnection.h"
#include "daemon/bvDMNApplication.h"

int main()
{
    bvDMN::Application application(bvAPP::privilegedHelperName());
    application.start();
    return 0;
}
