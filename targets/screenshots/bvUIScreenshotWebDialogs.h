#pragma once

#include <memory>

#include <QWidget>

namespace bvUI {

// The embedded web dialogs with a page of stand-in content, loaded before they
// are returned, so nothing reaches the network.
std::unique_ptr<QWidget> buildOnboardingDialogOnLandingPage();
std::unique_ptr<QWidget> buildSocialSignInDialogLoading();
std::unique_ptr<QWidget> buildWebPageDialog();

}  // namespace bvUI
