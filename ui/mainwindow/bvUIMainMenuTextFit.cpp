#include "ui/mainwindow/bvUIMainMenuTextFit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <QWidget>

#include "ui/mainwindow/bvUIFontScale.h"
#include "ui/mainwindow/bvUIMarkRoom.h"
#include "ui/widgets/bvUILetterRoom.h"
#include "ui/widgets/bvUILineSpacing.h"
#include "ui/widgets/bvUIRightToLeft.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

namespace {

const char* const kDesignStyle = "bvDesignStyleSheet";
const char* const kDesignHeight = "bvDesignHeight";

// Between the welcome page's headings and the first line of their texts.
const int kGapUnderHeading = 8;

// Whether a push button's text is wider than the room its style leaves it.
bool textRunsPastButtonRoom(QWidget* widget)
{
    auto* button = qobject_cast<QPushButton*>(widget);
    if (!button)
        return false;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()).width() > room.width();
}

// The widget's design sheet, and a smaller pixel size after it only when the
// text does not fit (whether the size came from that sheet, a parent's sheet or
// the form's point size).
void fitFont(QWidget* widget)
{
    if (!widget->property(kDesignStyle).isValid())
        widget->setProperty(kDesignStyle, widget->styleSheet());
    const QString design = widget->property(kDesignStyle).toString();
    widget->setStyleSheet(design);
    const float scale = fontScaleToFit(widget);
    if (scale >= 1.0f && !textRunsPastButtonRoom(widget))
        return;
    const auto sized = [&](int pixels) {
        widget->setStyleSheet(design + QStringLiteral(" %1 { font-size: %2px; }")
                                           .arg(QLatin1String(widget->metaObject()->className()))
                                           .arg(pixels));
        widget->ensurePolished();
    };
    int pixels = int(std::floor(float(QFontInfo(widget->font()).pixelSize()) * std::min(scale, 1.0f)));
    if (pixels <= 0)
        return;
    sized(pixels);
    // A text's width does not shrink exactly with its size, and a button's
    // style leaves its text less room than the button is wide.
    while (pixels > 1 && textRunsPastButtonRoom(widget))
        sized(--pixels);
}

// Starts the text at the top of its room, a fixed gap under its one-line heading
// (centred in its own label): centred in its designed height, a text of fewer
// lines would stand further from its heading than its neighbours do. The label
// grows by the room it gives above, so its text keeps the height it had.
void hangUnderHeading(const QLabel* heading, QLabel* text)
{
    if (!text->property(kDesignHeight).isValid())
        text->setProperty(kDesignHeight, text->height());
    const int headingBottom = heading->y() + (heading->height() + QFontMetrics(heading->font()).height()) / 2;
    const int above = std::max(0, headingBottom + kGapUnderHeading - text->y());
    text->setAlignment((text->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
    text->setContentsMargins(0, above, 0, 0);
    text->resize(text->width(), text->property(kDesignHeight).toInt() + above);
}

}  // namespace

void fitTranslatedTexts(Ui::bvUIMainMenu& form)
{
    // Titles keep a margin from the window's edges and one line; the map's
    // captions stay inside the bubbles drawn behind them.
    for (QWidget* widget : {static_cast<QWidget*>(form.menu_vpn_status_off),
                            static_cast<QWidget*>(form.menu_vpn_status_on), static_cast<QWidget*>(form.welcome_label),
                            static_cast<QWidget*>(form.forgot_btn), static_cast<QWidget*>(form.signup_label),
                            static_cast<QWidget*>(form.register_signup_title),
                            static_cast<QWidget*>(form.wifiSecurity_header),
                            static_cast<QWidget*>(form.wifiSecurity_header1), static_cast<QWidget*>(form.internet_text),
                            static_cast<QWidget*>(form.ip_address_text), static_cast<QWidget*>(form.connection_text),
                            static_cast<QWidget*>(form.ad_tracker_text)})
        fitFont(widget);
    for (QLabel* label : {form.menu_planname, form.free_reward_device_info, form.free_reward_generic_description,
                          form.free_reward_update_email_info, form.free_reward_use_description,
                          form.no_internet_warning_details_one_3, form.no_internet_warning_details_one_4})
        makeRoomForMarks(label);
    // The rewards' descriptions start lines with letters that reach past their room.
    for (QLabel* label : {form.free_reward_device_info, form.free_reward_twitter_description,
                          form.free_reward_use_description})
        giveMarkupLettersRoom(label);
    // Fitting restores the plan name's designed alignment; it still starts where the page's lines do.
    alignToPageStart(form.menu_planname);
    // Right to left the welcome page's descriptions need room for Arabic marks
    // between their lines; the three are spaced alike.
    for (QLabel* label : {form.encryption_description, form.region_description, form.data_description})
        giveFormTextRoomForMarks(label);
    hangUnderHeading(form.encryption_title, form.encryption_description);
    hangUnderHeading(form.region_title, form.region_description);
    hangUnderHeading(form.data_title, form.data_description);
}

void placeForLayoutDirection(QWidget* window, Ui::bvUIMainMenu& form)
{
    for (QWidget* kept : {static_cast<QWidget*>(form.graph_usage_graph),
                          static_cast<QWidget*>(form.graph_usage_max_scale), static_cast<QWidget*>(form.graph_usage_min_scale),
                          static_cast<QWidget*>(form.graph_usage_last_month), static_cast<QWidget*>(form.graph_usage_15_days),
                          static_cast<QWidget*>(form.graph_usage_today), static_cast<QWidget*>(form.paid_graph_adtracker_graph),
                          static_cast<QWidget*>(form.paid_graph_adtracker_max_scale),
                          static_cast<QWidget*>(form.paid_graph_adtracker_min_scale),
                          static_cast<QWidget*>(form.paid_graph_adtracker_last_month),
                          static_cast<QWidget*>(form.paid_graph_adtracker_15_days),
                          static_cast<QWidget*>(form.paid_graph_adtracker_today)})
        keepDesignedPlace(kept);
    mirrorWithLayoutDirection(window);
}

}  // namespace bvUI
