/*
 * Returns the four package paths the build configured as preprocessor definitions. The #error
 * stops any build that leaves one undefined, so each getter returns a fixed path with no lookup at
 * run time.
 */
#include "application/bvAPPHelperPackage.h"

#if !defined(BV_PACKAGE_HELPER) || !defined(BV_PACKAGE_HELPER_DATA) || !defined(BV_PACKAGE_INSTALL_TOOL) || \
    !defined(BV_PACKAGE_CLIENT)
#error "the build names where its install step puts the helper's package, the install tool and the client"
#endif

namespace bvAPP {

boost::filesystem::path HelperPackage::helperProgram()
{
    return BV_PACKAGE_HELPER;
}

boost::filesystem::path HelperPackage::helperData()
{
    return BV_PACKAGE_HELPER_DATA;
}

boost::filesystem::path HelperPackage::installTool()
{
    return BV_PACKAGE_INSTALL_TOOL;
}

boost::filesystem::path HelperPackage::client()
{
    return BV_PACKAGE_CLIENT;
}

}  // namespace bvAPP
