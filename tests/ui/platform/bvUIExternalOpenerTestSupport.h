#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>

#include "ui/platform/bvUIExternalOpener.h"

namespace bvUITest {

// The notices on screen that say nothing could open an address.
inline QList<QMessageBox*> openerNotices()
{
    QList<QMessageBox*> notices;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box && box->objectName() == bvUI::ExternalOpener::kNoticeName && box->isVisible())
            notices << box;
    }
    return notices;
}

// Closes them all, as the user would.
inline void closeOpenerNotices()
{
    for (QMessageBox* box : openerNotices())
        box->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace bvUITest
