/*
 * Runs a frameless, draggable tour of five slides. The constructor sets up the form, fills the
 * picture paths and shows slide 0; the arrow slots then move m_currentSlide by one and call
 * showSlide. showSlide sets, in order, the picture, the translated words from kSlideWords, which
 * arrows are visible and the status dots. The arrow pictures follow the layout direction and are
 * restyled on each direction change. Login and Create Account only fire the boost signals, close
 * rejects the dialog, and mouse press, move and release are handed to m_drag.
 */
#include "ui/signin/bvUIWelcomeDialog.h"

#include <iterator>

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include "ui/widgets/bvUICloseShortcut.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui/platform/bvUILogging.h"
#include "ui_bvUIWelcomeDialog.h"

namespace bvUI {

namespace {

// The words of each slide, laid over its picture so that they are translated and
// wrap to fit; the title takes the slide's accent colour, darkened.
struct SlideWords
{
    const char* title;
    const char* text;
    const char* titleColour;
};

// Entry i belongs to slide i. QT_TRANSLATE_NOOP only marks the strings for lupdate under this
// context, and tr() in showSlideWords looks them up when shown, so the context must stay the
// class's meta-object name.
const SlideWords kSlideWords[] = {
    {QT_TRANSLATE_NOOP("bvUI::WelcomeDialog", "Welcome"),
     QT_TRANSLATE_NOOP("bvUI::WelcomeDialog", "Private browsing in one click"), "#247498"},
    {QT_TRANSLATE_NOOP("bvUI::WelcomeDialog", "Go anywhere"),
     QT_TRANSLATE_NOOP("bvUI::WelcomeDialog", "Choose from regions all over the world"), "#1d5c7a"},
    {QT_TRANSLATE_NOOP("bvUI::WelcomeDialog", "Safe on public Wi-Fi"),
     QT_TRANSLATE_NOOP("bvUI::WelcomeDialog", "Your data is encrypted on open networks"), "#007397"},
    {QT_TRANSLATE_NOOP("bvUI::WelcomeDialog", "Always protected"),
     QT_TRANSLATE_NOOP("bvUI::WelcomeDialog", "The shield shows when you are safe"), "#48804a"},
    {QT_TRANSLATE_NOOP("bvUI::WelcomeDialog", "Fast and simple"),
     QT_TRANSLATE_NOOP("bvUI::WelcomeDialog", "Sign in or create an account to start"), "#9f6c17"},
};

}  // namespace

// Left to right, an empty style lets the form's arrows stand; right to left, each button takes the
// other's picture, so Next shows the previous-arrow picture.
void WelcomeDialog::pointArrowsAlongReading()
{
    // A button's own style outranks the form's, whichever the direction was when
    // the form's style was set.
    const auto arrow = [](const char* picture) {
        return QStringLiteral("background: url(%1) no-repeat; border: none;").arg(QLatin1String(picture));
    };
    m_ui->m_nextButton->setStyleSheet(isRightToLeft() ? arrow(":/desktop-previous-btn.png") : QString());
    m_ui->m_previousButton->setStyleSheet(isRightToLeft() ? arrow(":/desktop-next-btn.png") : QString());
}

void WelcomeDialog::changeEvent(QEvent* event)
{
    AnimatedDialog::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        pointArrowsAlongReading();
}

WelcomeDialog::WelcomeDialog(QWidget* parent) : AnimatedDialog(parent), m_ui(new Ui::WelcomeDialog)
{
    m_ui->setupUi(this);
    mirrorWithLayoutDirection(this);
    pointArrowsAlongReading();
    addCloseShortcuts(this, [this] { reject(); });
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    // Only the Mac-style close button is shown; both are still wired below to the same slot.
    m_ui->m_closeWinButton->hide();
    // Gives desktop-welcome-image1.png to desktop-welcome-image5.png; the count must not pass the
    // five status dots or the five entries of kSlideWords.
    for (int i = 1; i <= 5; ++i)
        m_slides << QString(":/desktop-welcome-image%1.png").arg(i);
    // m_currentSlide starts at -1, so this is the first slide set; at index 0 the previous arrow
    // is hidden.
    showSlide(0);
    connect(m_ui->m_previousButton, &QPushButton::clicked, this, &WelcomeDialog::onPreviousClicked);
    connect(m_ui->m_nextButton, &QPushButton::clicked, this, &WelcomeDialog::onNextClicked);
    connect(m_ui->m_closeWinButton, &QPushButton::clicked, this, &WelcomeDialog::onCloseClicked);
    connect(m_ui->m_closeMacButton, &QPushButton::clicked, this, &WelcomeDialog::onCloseClicked);
    connect(m_ui->m_loginButton, &QPushButton::clicked, this, &WelcomeDialog::onLoginClicked);
    connect(m_ui->m_registerButton, &QPushButton::clicked, this, &WelcomeDialog::onCreateAccClicked);
}

WelcomeDialog::~WelcomeDialog()
{
    // Only the generated Ui struct is freed here; the widgets setupUi made are children of the
    // dialog.
    delete m_ui;
}

void WelcomeDialog::showSlide(int index)
{
    // With an empty slide list every index returns here, and m_currentSlide is left as it was.
    if (index < 0 || index >= m_slides.size())
        return;
    m_currentSlide = index;
    // A picture that does not load leaves the label empty; navigation goes on.
    m_ui->m_imageLabel->setPixmap(QPixmap(m_slides[index]));
    // repaint() paints at once instead of waiting for the event loop.
    m_ui->m_imageLabel->repaint();
    showSlideWords(index);
    // With five slides: slide 0 shows only Next, slide 4 only Previous, slides 1 to 3 both.
    m_ui->m_previousButton->setVisible(index >= 1);
    m_ui->m_nextButton->setVisible(index < m_slides.size() - 1);
    updateSlideStatus();
}

void WelcomeDialog::showSlideWords(int index)
{
    // A slide with no entry in kSlideWords gets an empty title and text instead of reading past
    // the table.
    if (index >= int(std::size(kSlideWords))) {
        m_ui->m_slideTitle->clear();
        m_ui->m_slideText->clear();
        return;
    }
    const SlideWords& words = kSlideWords[index];
    m_ui->m_slideTitle->setText(tr(words.title));
    // Each slide's own accent colour replaces the title's style sheet.
    m_ui->m_slideTitle->setStyleSheet(QString("color: %1;").arg(words.titleColour));
    m_ui->m_slideText->setText(tr(words.text));
}

void WelcomeDialog::updateSlideStatus()
{
    QLabel* const dots[] = {m_ui->m_slideStaus1, m_ui->m_slideStaus2, m_ui->m_slideStaus3, m_ui->m_slideStaus4,
                            m_ui->m_slideStaus5};
    for (int k = 0; k < m_slides.size(); ++k) {
        // At k = 5 the dots array would be overrun: the error is logged and dots 0 to 4 keep the
        // pictures just set.
        if (k > 4) {
            BV_LOG_ERROR(getLogger(), "Slide count should be between 1 to 5.");
            return;
        }
        // The current slide's dot gets the dotoff picture and every other dot the doton one, as
        // the file names stand.
        dots[k]->setPixmap(QPixmap(k == m_currentSlide ? ":/desktop-slide-status-dotoff.png"
                                                       : ":/desktop-slide-status-doton.png"));
        dots[k]->repaint();
    }
}

void WelcomeDialog::onPreviousClicked()
{
    // The previous arrow is visible only from slide 1 on, so a click on it lands on an existing
    // slide.
    --m_currentSlide;
    showSlide(m_currentSlide);
}

void WelcomeDialog::onNextClicked()
{
    // The next arrow is hidden on the last slide, so a click on it lands on an existing slide.
    ++m_currentSlide;
    showSlide(m_currentSlide);
}

void WelcomeDialog::onCloseClicked()
{
    reject();
}

void WelcomeDialog::onLoginClicked()
{
    // Runs every connected handler synchronously; the dialog does not close itself here.
    m_loginClicked();
}

void WelcomeDialog::onCreateAccClicked()
{
    m_createAccClicked();
}

void WelcomeDialog::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    // Accepting keeps the press from propagating to the parent widget.
    event->accept();
}

void WelcomeDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    event->accept();
}

void WelcomeDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    event->accept();
}

void WelcomeDialog::showEvent(QShowEvent* event)
{
    AnimatedDialog::showEvent(event);
    // Only a show the program asked for raises the window; a spontaneous one, coming from the
    // window system, is left as it is.
    if (!event->spontaneous())
        raise();
}

}  // namespace bvUI
