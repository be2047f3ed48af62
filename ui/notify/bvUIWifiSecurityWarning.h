#pragma once

#include <QWidget>

namespace Ui {
class WifiSecurityWarning;
}

// A window form of the unsecured Wi-Fi alert: a message, Encrypt and Dismiss, and
// "Remember my selection", reported through its signals.
class WifiSecurityWarning : public QWidget
{
    Q_OBJECT
public:
    explicit WifiSecurityWarning(QWidget* parent = nullptr);
    ~WifiSecurityWarning() override;

signals:
    void wifiWarningDismissed();
    void wifiWarningEncrypt();
    void wifiWarningTriggered();

private slots:
    void on_encryptButton_clicked();
    void on_dismissButton_clicked();

private:
    Ui::WifiSecurityWarning* m_ui;
};
