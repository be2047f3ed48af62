#pragma once

#include <functional>

#include <QMessageBox>
#include <QPointer>
#include <QString>

namespace bvUI {

// The unsecured Wi-Fi alert: a non-modal, stay-on-top warning box with an
// "Encrypt" (default) and a "Dismiss" button and an unticked check box. Its answer
// arrives on the event loop, also while a menu or a modal loop runs, as response
// flags: bit 0 set for Dismiss or a closed box, bit 8 set when the box was ticked.
class UnsecureNetworkAlert
{
public:
    struct Texts
    {
        QString header;
        QString message;
        QString encrypt;
        QString dismiss;
        QString remember;
    };

    static const int kDismissed = 0x1;
    static const int kRemember = 0x100;

    using AnswerHandler = std::function<void(int responseFlags)>;

    UnsecureNetworkAlert(const Texts& texts, const AnswerHandler& answered);
    // Withdraws the box when it is still on screen, without an answer.
    ~UnsecureNetworkAlert();
    UnsecureNetworkAlert(const UnsecureNetworkAlert&) = delete;
    UnsecureNetworkAlert& operator=(const UnsecureNetworkAlert&) = delete;

    void show();
    // True until the user answers or the alert is withdrawn.
    bool isPending() const;
    QMessageBox* box() const { return m_box; }

private:
    QPointer<QMessageBox> m_box;
    bool m_pending = false;
};

}  // namespace bvUI
