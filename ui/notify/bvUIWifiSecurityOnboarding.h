#pragma once

#include <QWidget>

namespace Ui {
class WifiSecurityOnboarding;
}

namespace bvUI {

// Introduces Wi-Fi protection to a user without an account; the application wires
// its Continue button.
class WifiSecurityOnboarding : public QWidget
{
    Q_OBJECT
public:
    explicit WifiSecurityOnboarding(QWidget* parent = nullptr);
    ~WifiSecurityOnboarding() override;

private:
    Ui::WifiSecurityOnboarding* m_ui;
};

}  // namespace bvUI
