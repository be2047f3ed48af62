#include "ui/notify/bvUIUnsecureNetworkAlert.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "ui/mainwindow/bvUIMarkRoom.h"
#include "ui/widgets/bvUILetterRoom.h"

namespace bvUI {

UnsecureNetworkAlert::UnsecureNetworkAlert(const Texts& texts, const AnswerHandler& answered)
    : m_box(new QMessageBox(QMessageBox::Warning, texts.header, texts.header))
{
    m_box->setInformativeText(texts.message);
    m_box->setWindowModality(Qt::NonModal);
    m_box->setWindowFlag(Qt::WindowStaysOnTopHint);
    QPushButton* encrypt = m_box->addButton(texts.encrypt, QMessageBox::AcceptRole);
    m_box->addButton(texts.dismiss, QMessageBox::RejectRole);
    m_box->setDefaultButton(encrypt);
    m_box->setCheckBox(new QCheckBox(texts.remember));
    QObject::connect(m_box, &QMessageBox::finished, m_box, [this, encrypt, answered](int) {
        if (!m_pending)
            return;
        m_pending = false;
        int flags = m_box->clickedButton() == encrypt ? 0 : kDismissed;
        if (m_box->checkBox()->isChecked())
            flags |= kRemember;
        m_box->deleteLater();
        answered(flags);
    });
}

UnsecureNetworkAlert::~UnsecureNetworkAlert()
{
    m_pending = false;
    // The box may be the one whose answer is being delivered: it goes later.
    if (m_box) {
        m_box->disconnect();
        m_box->hide();
        m_box->deleteLater();
    }
}

void UnsecureNetworkAlert::show()
{
    m_pending = true;
    // Right to left a line's leading letter reaches past the text's room; the
    // box lays its texts out with the room when it shows.
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        auto* label = m_box->findChild<QLabel*>(QLatin1String(name));
        if (label && label->isRightToLeft())
            giveLettersRoomAtTheSides(label);
    }
    m_box->show();
    // Laid out now, its texts get room for their marks right to left.
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"})
        makeRoomForMarks(m_box->findChild<QLabel*>(QLatin1String(name)));
}

bool UnsecureNetworkAlert::isPending() const
{
    return m_pending;
}

}  // namespace bvUI
