#pragma once

#include <QWebPage>
#include <QWebView>

namespace bvUI {

// The onboarding page's view. A pop-up the page opens as a browser window (the
// payment window) loads into the payment view, shown in this view's place; any
// other kind of pop-up is refused.
class OnboardingWebView : public QWebView
{
    Q_OBJECT
public:
    explicit OnboardingWebView(QWidget* parent = nullptr);

    void setPaymentWindow(QWebView* paymentWindow);

    // Public so that a kind of pop-up no page here can open is still testable.
    QWebView* createWindow(QWebPage::WebWindowType type) override;

private:
    QWebView* m_paymentWindow = nullptr;
};

}  // namespace bvUI
