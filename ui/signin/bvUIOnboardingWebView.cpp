/*
 * Routes a page's browser-window pop-up into a payment view set beforehand, hiding this view while
 * the payment view is shown.
 */
#include "ui/signin/bvUIOnboardingWebView.h"

#include "ui/platform/bvUILogging.h"
#include "ui/signin/bvUIWebNetworkAccessManager.h"

namespace bvUI {

OnboardingWebView::OnboardingWebView(QWidget* parent) : QWebView(parent)
{
}

void OnboardingWebView::setPaymentWindow(QWebView* paymentWindow)
{
    m_paymentWindow = paymentWindow;
}

QWebView* OnboardingWebView::createWindow(QWebPage::WebWindowType type)
{
    if (isTestingLogEnabled())
        BV_LOG_DEBUG(getLogger(), "createWindow called, type =" << static_cast<int>(type));
    // Returning null refuses the pop-up, both for other window types and when no payment view is
    // set.
    if (type != QWebPage::WebBrowserWindow || !m_paymentWindow)
        return nullptr;
    // This view hides, and the payment view is shown and returned so the pop-up's page loads into
    // it.
    hide();
    m_paymentWindow->show();
    return m_paymentWindow;
}

}  // namespace bvUI
