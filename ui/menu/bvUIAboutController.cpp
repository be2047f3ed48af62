/*
 * Shows the About dialog: showDialog builds an AboutDialog on the stack and blocks in its modal
 * loop until it closes.
 */
#include "ui/menu/bvUIAboutController.h"

#include <boost/make_shared.hpp>

#include "ui/menu/bvUIAboutDialog.h"

namespace bvUI {

class AboutController::Impl
{
};

AboutController::AboutController() : m_impl(boost::make_shared<Impl>()) {}

AboutController::~AboutController() = default;

void AboutController::showDialog()
{
    AboutDialog dialog;
    dialog.exec();
}

}  // namespace bvUI
