#pragma once

#include <memory>

#include <QWidget>

namespace bvUI {

// The main window with its plan, reward and account pages filled as a signed-in
// free account sees them: rewards listed, both graphs with a month of data, the
// quota pages, the torrent pages and the e-mail pages with an address.
std::unique_ptr<QWidget> buildFilledMainWindow();

}  // namespace bvUI
