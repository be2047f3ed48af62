#include "ui/notify/bvUIWifiSecurityOnboarding.h"

#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/widgets/bvUICloseShortcut.h"
#include "ui/widgets/bvUILineSpacing.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui_bvUIWifiSecurityOnboarding.h"

namespace bvUI {

WifiSecurityOnboarding::WifiSecurityOnboarding(QWidget* parent)
    : QWidget(parent), m_ui(new Ui::WifiSecurityOnboarding)
{
    m_ui->setupUi(this);
    mirrorWithLayoutDirection(this);
    // The one-line caption under the logo: a longer translation gets a smaller font.
    applyFontScale(m_ui->label_4, fontScaleToFit(m_ui->label_4));
    giveFormTextRoomForMarks(m_ui->label_3);
    setFixedSize(size());
    // A customised title bar whose only button is the close button.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    addEscapeShortcut(this, [this] { close(); });
}

WifiSecurityOnboarding::~WifiSecurityOnboarding()
{
    delete m_ui;
}

}  // namespace bvUI
