// The form's widget tree against the place tables: every placed widget's class,
// parent and rectangle, the page order of every stacked widget and the stacking
// order of every container whose children overlap.
#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QStackedWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui_bvUIMainMenu.h"

// Compares the tree setupUi builds against literal tables: kWidgets gives every named widget's
// class, nearest named ancestor and geometry, kPages gives the page at each index of every stacked
// widget, and the stacking test keeps its own bottom-to-top list for each container whose children
// overlap. Each fixture test builds a fresh window and runs setupUi before anything is read.
// Widgets are found by object name, so names must be unique across the window. Names that start
// with qt_ belong to Qt's internal widgets and are skipped throughout. PrintTo lets googletest
// print a QRect as x, y, width x height when a geometry comparison fails.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
}

namespace {

// Pages, layout items and scroll contents take their place from their stack,
// layout or scroll area.
constexpr int kNoFixedPlace[4] = {-1, -1, -1, -1};

// Expected state of one named widget; the table has one row per name, and the tree test compares
// each row with the live widget of that name.
struct WidgetRow
{
    // Object name; both tree tests need exactly one widget to carry it, and unnamed widgets cannot
    // be listed at all.
    const char* name;
    // Compared as text with metaObject()->className(), the most derived class, so a subclass fails
    // even though it inherits the listed class.
    const char* className;
    // Name namedParent must return. For scroll contents such as scrollAreaWidgetContents_8 that is
    // the scroll area, not the viewport between them; for direct children of the window it is
    // bvUIMainMenu, the window's own name.
    const char* parent;
    // x, y, width and height as QWidget::geometry gives them, relative to the direct parent. Only
    // a row whose four values all equal -1 skips the check, so
    // free_reward_add_device_v3_scrollArea at {-1, 49, 340, 252} is still compared.
    int place[4];
};

// Row order does not matter: each row is looked up on its own, and the completeness test sorts
// both lists. Rectangles are kept as setupUi sets them, unclipped, so they may start above their
// parent, as free_stackedWidget does at y = -7, or overrun it, as plan_menus does at 351 wide on a
// page of stackedWidget, which is only 346 wide.
const WidgetRow kWidgets[] = {
    {"settings", "QPushButton", "bvUIMainMenu", {279, 25, 48, 35}},
    {"brevanto_label", "QLabel", "bvUIMainMenu", {0, 14, 346, 60}},
    {"stackedWidget", "QStackedWidget", "bvUIMainMenu", {0, 74, 346, 395}},
    {"menuPage", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"menu_planname", "QLabel", "menuPage", {20, 7, 230, 40}},
    {"menu_vpn_btn", "QPushButton", "menuPage", {253, 7, 83, 40}},
    {"menu_top_line", "QFrame", "menuPage", {4, 45, 340, 20}},
    {"plan_menus", "QStackedWidget", "menuPage", {0, 51, 351, 351}},
    {"paid_plans", "QWidget", "plan_menus", {-1, -1, -1, -1}},
    {"bottom_line", "QFrame", "paid_plans", {3, 36, 340, 11}},
    {"paid_menu_box", "QLabel", "paid_plans", {3, 4, 340, 35}},
    {"paid_stackedWidget", "QStackedWidget", "paid_plans", {4, 44, 338, 293}},
    {"torrent_within_region", "QWidget", "paid_stackedWidget", {-1, -1, -1, -1}},
    {"torrent_region_name", "QLabel", "torrent_within_region", {0, 20, 340, 30}},
    {"to_label_connected", "QLabel", "torrent_within_region", {0, 55, 340, 20}},
    {"torrent_padlock_img", "QLabel", "torrent_within_region", {144, 70, 50, 86}},
    {"torrent_button_exit_region", "QPushButton", "torrent_within_region", {10, 230, 318, 51}},
    {"to_label_public_ip", "QLabel", "torrent_within_region", {12, 148, 146, 51}},
    {"torrent_public_ip", "QLabel", "torrent_within_region", {0, 200, 170, 20}},
    {"to_label_tracker_blocking", "QLabel", "torrent_within_region", {183, 148, 146, 51}},
    {"torrent_tracker_blocking_state", "QLabel", "torrent_within_region", {171, 200, 170, 20}},
    {"to_label_background", "QLabel", "torrent_within_region", {0, 0, 338, 293}},
    {"torrent_without_region", "QWidget", "paid_stackedWidget", {-1, -1, -1, -1}},
    {"torrent_button_no_exit", "QPushButton", "torrent_without_region", {10, 230, 318, 51}},
    {"to_label_torrent_still_active", "QLabel", "torrent_without_region", {20, 20, 300, 50}},
    {"to_open_app_description", "QLabel", "torrent_without_region", {20, 70, 300, 60}},
    {"to_label_close_nad_repeat", "QLabel", "torrent_without_region", {20, 140, 300, 50}},
    {"paid_map_page", "QWidget", "paid_plans", {0, 30, 346, 305}},
    {"paid_graph_adtracker", "QWidget", "paid_plans", {0, 35, 345, 301}},
    {"paid_graph_adtracker_graph", "QLabel", "paid_graph_adtracker", {7, 96, 328, 175}},
    {"paid_graph_adtracker_title", "QLabel", "paid_graph_adtracker", {15, 7, 321, 31}},
    {"paid_graph_adtracker_subtitle", "QLabel", "paid_graph_adtracker", {2, 34, 341, 20}},
    {"paid_graph_adtracker_blocked", "QLabel", "paid_graph_adtracker", {10, 52, 321, 41}},
    {"paid_graph_adtracker_max_scale", "QLabel", "paid_graph_adtracker", {12, 97, 81, 21}},
    {"paid_graph_adtracker_min_scale", "QLabel", "paid_graph_adtracker", {12, 252, 81, 21}},
    {"paid_graph_adtracker_last_month", "QLabel", "paid_graph_adtracker", {7, 260, 91, 42}},
    {"paid_graph_adtracker_15_days", "QLabel", "paid_graph_adtracker", {111, 260, 121, 41}},
    {"paid_graph_adtracker_today", "QLabel", "paid_graph_adtracker", {235, 260, 101, 41}},
    {"paid_graph_background_image", "QLabel", "paid_graph_adtracker", {0, 0, 345, 304}},
    {"paid_loading_page", "QWidget", "paid_graph_adtracker", {0, 0, 347, 201}},
    {"paid_loading_image", "QLabel", "paid_loading_page", {130, 100, 75, 70}},
    {"paid_loading_text", "QLabel", "paid_loading_page", {0, 170, 347, 31}},
    {"paid_menu_bar", "QWidget", "paid_plans", {3, 4, 340, 38}},
    {"layoutWidget", "QWidget", "paid_menu_bar", {1, 1, 339, 37}},
    {"paid_home", "QPushButton", "layoutWidget", {-1, -1, -1, -1}},
    {"paid_adtracker", "QPushButton", "layoutWidget", {-1, -1, -1, -1}},
    {"no_internet_page", "QWidget", "plan_menus", {-1, -1, -1, -1}},
    {"no_internet_background_image", "QLabel", "no_internet_page", {0, 4, 345, 345}},
    {"no_internet_warning_image", "QLabel", "no_internet_page", {2, 10, 341, 121}},
    {"no_internet_warning_header", "QLabel", "no_internet_page", {2, 120, 341, 71}},
    {"no_internet_warning_details_one", "QLabel", "no_internet_page", {33, 170, 281, 81}},
    {"no_internet_warning_details_two", "QLabel", "no_internet_page", {33, 250, 281, 71}},
    {"free_plans", "QWidget", "plan_menus", {-1, -1, -1, -1}},
    {"free_bottom_bar", "QFrame", "free_plans", {3, 36, 340, 11}},
    {"free_menu_box", "QLabel", "free_plans", {3, 4, 340, 35}},
    {"free_stackedWidget", "QStackedWidget", "free_plans", {4, -7, 338, 656}},
    {"free_bandwidth_warning_page", "QWidget", "free_stackedWidget", {-1, -1, -1, -1}},
    {"bandwidth_warning_image", "QLabel", "free_bandwidth_warning_page", {0, 10, 345, 330}},
    {"bandwidth_warning_title", "QLabel", "free_bandwidth_warning_page", {10, 20, 315, 71}},
    {"bandwidth_warning_msg", "QLabel", "free_bandwidth_warning_page", {14, 82, 311, 110}},
    {"bandwidth_upgrade_btn", "QPushButton", "free_bandwidth_warning_page", {20, 196, 301, 41}},
    {"bandwidth_wait_btn", "QPushButton", "free_bandwidth_warning_page", {20, 248, 301, 41}},
    {"free_map_page", "QWidget", "free_stackedWidget", {-1, -1, -1, -1}},
    {"free_graph_usage_page", "QWidget", "free_stackedWidget", {-1, -1, -1, -1}},
    {"graph_usage_title", "QLabel", "free_graph_usage_page", {0, 5, 338, 31}},
    {"graph_usage_subtitle", "QLabel", "free_graph_usage_page", {0, 30, 338, 31}},
    {"graph_usage_label_month_data", "QLabel", "free_graph_usage_page", {6, 56, 91, 21}},
    {"graph_usage_monthly", "QLabel", "free_graph_usage_page", {6, 75, 91, 21}},
    {"graph_usage_total", "QLabel", "free_graph_usage_page", {107, 75, 131, 21}},
    {"graph_usage_remaining", "QLabel", "free_graph_usage_page", {233, 75, 101, 21}},
    {"graph_usage_graph", "QLabel", "free_graph_usage_page", {5, 100, 328, 175}},
    {"graph_usage_max_scale", "QLabel", "free_graph_usage_page", {10, 102, 81, 21}},
    {"graph_usage_min_scale", "QLabel", "free_graph_usage_page", {10, 255, 81, 21}},
    {"graph_usage_last_month", "QLabel", "free_graph_usage_page", {6, 267, 91, 41}},
    {"graph_usage_15_days", "QLabel", "free_graph_usage_page", {111, 267, 121, 41}},
    {"graph_usage_today", "QLabel", "free_graph_usage_page", {233, 267, 101, 41}},
    {"graph_usage_label_month_used", "QLabel", "free_graph_usage_page", {103, 56, 127, 21}},
    {"graph_usage_label_month_remain", "QLabel", "free_graph_usage_page", {229, 56, 105, 21}},
    {"graph_usage_background_image", "QLabel", "free_graph_usage_page", {0, 0, 340, 304}},
    {"free_loading_page", "QWidget", "free_stackedWidget", {-1, -1, -1, -1}},
    {"free_loading_image", "QLabel", "free_loading_page", {130, 100, 75, 70}},
    {"free_loading_text", "QLabel", "free_loading_page", {-2, 170, 347, 31}},
    {"free_reward_page", "QWidget", "free_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_page_background_image", "QLabel", "free_reward_page", {0, 0, 345, 304}},
    {"free_reward_stackedWidget", "QStackedWidget", "free_reward_page", {0, -53, 338, 356}},
    {"free_reward_intro_page", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"layoutWidget1", "QWidget", "free_reward_intro_page", {2, 15, 335, 286}},
    {"free_reward_title", "QLabel", "layoutWidget1", {-1, -1, -1, -1}},
    {"free_reward_list", "QListWidget", "layoutWidget1", {-1, -1, -1, -1}},
    {"free_reward_love", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_love_return", "QPushButton", "free_reward_love", {5, 5, 24, 41}},
    {"free_reward_love_title", "QLabel", "free_reward_love", {29, 5, 282, 41}},
    {"free_reward_love_scrollArea", "QScrollArea", "free_reward_love", {0, 49, 339, 252}},
    {"scrollAreaWidgetContents_8", "QWidget", "free_reward_love_scrollArea", {-1, -1, -1, -1}},
    {"layoutWidget2", "QWidget", "scrollAreaWidgetContents_8", {20, 4, 302, 353}},
    {"free_reward_love_icon", "QLabel", "layoutWidget2", {-1, -1, -1, -1}},
    {"free_reward_love_description", "QLabel", "layoutWidget2", {-1, -1, -1, -1}},
    {"free_reward_love_facebook", "QPushButton", "layoutWidget2", {-1, -1, -1, -1}},
    {"free_reward_love_twitter", "QPushButton", "layoutWidget2", {-1, -1, -1, -1}},
    {"free_reward_love_email", "QPushButton", "layoutWidget2", {-1, -1, -1, -1}},
    {"free_reward_love_copy_and_paste", "QPushButton", "layoutWidget2", {-1, -1, -1, -1}},
    {"free_reward_device", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_device_info", "QLabel", "free_reward_device", {10, 30, 321, 261}},
    {"free_reward_device_return", "QPushButton", "free_reward_device", {7, 0, 24, 41}},
    {"free_reward_use", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_use_return", "QPushButton", "free_reward_use", {5, 5, 24, 41}},
    {"free_reward_use_description", "QLabel", "free_reward_use", {16, 120, 304, 180}},
    {"free_reward_use_title", "QLabel", "free_reward_use", {29, 5, 282, 41}},
    {"free_reward_use_icon", "QLabel", "free_reward_use", {16, 50, 304, 50}},
    {"free_reward_email", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_email_return", "QPushButton", "free_reward_email", {5, 5, 24, 41}},
    {"free_reward_email_title", "QLabel", "free_reward_email", {29, 5, 282, 41}},
    {"free_reward_email_scrollArea", "QScrollArea", "free_reward_email", {6, 49, 326, 252}},
    {"scrollAreaWidgetContents_9", "QWidget", "free_reward_email_scrollArea", {-1, -1, -1, -1}},
    {"free_reward_email_icon", "QLabel", "scrollAreaWidgetContents_9", {-1, -1, -1, -1}},
    {"free_reward_email_description", "QLabel", "scrollAreaWidgetContents_9", {-1, -1, -1, -1}},
    {"free_reward_email_update_email", "QPushButton", "scrollAreaWidgetContents_9", {-1, -1, -1, -1}},
    {"free_reward_email_resend", "QPushButton", "scrollAreaWidgetContents_9", {-1, -1, -1, -1}},
    {"free_reward_region", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_region_description", "QLabel", "free_reward_region", {16, 120, 304, 180}},
    {"free_reward_region_return", "QPushButton", "free_reward_region", {5, 5, 24, 41}},
    {"free_reward_region_title", "QLabel", "free_reward_region", {29, 5, 282, 41}},
    {"free_reward_region_icon", "QLabel", "free_reward_region", {16, 50, 304, 50}},
    {"free_reward_twitter", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_twitter_return", "QPushButton", "free_reward_twitter", {5, 5, 24, 41}},
    {"free_reward_twitter_description", "QLabel", "free_reward_twitter", {16, 94, 304, 162}},
    {"free_reward_twitter_follow", "QPushButton", "free_reward_twitter", {24, 259, 291, 41}},
    {"free_reward_twitter_title", "QLabel", "free_reward_twitter", {29, 5, 282, 41}},
    {"free_reward_twitter_icon", "QLabel", "free_reward_twitter", {16, 50, 304, 50}},
    {"free_reward_add_device_v3", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_add_device_v3_return", "QPushButton", "free_reward_add_device_v3", {5, 5, 24, 41}},
    {"free_reward_add_device_v3_title", "QLabel", "free_reward_add_device_v3", {29, 5, 282, 41}},
    {"free_reward_add_device_v3_scrollArea", "QScrollArea", "free_reward_add_device_v3", {-1, 49, 340, 252}},
    {"scrollAreaWidgetContents", "QWidget", "free_reward_add_device_v3_scrollArea", {-1, -1, -1, -1}},
    {"layoutWidget3", "QWidget", "scrollAreaWidgetContents", {22, 3, 302, 368}},
    {"free_reward_add_device_v3_icon", "QLabel", "layoutWidget3", {-1, -1, -1, -1}},
    {"free_reward_add_device_v3_description", "QLabel", "layoutWidget3", {-1, -1, -1, -1}},
    {"free_reward_add_device_v3_email", "QPushButton", "layoutWidget3", {-1, -1, -1, -1}},
    {"free_reward_add_device_v3_sms", "QPushButton", "layoutWidget3", {-1, -1, -1, -1}},
    {"free_reward_add_device_v3_update", "QPushButton", "layoutWidget3", {-1, -1, -1, -1}},
    {"free_reward_add_device_v3_resend", "QPushButton", "layoutWidget3", {-1, -1, -1, -1}},
    {"free_reward_send_sms", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_send_sms_return", "QPushButton", "free_reward_send_sms", {5, 5, 24, 41}},
    {"free_reward_send_sms_title", "QLabel", "free_reward_send_sms", {29, 5, 282, 41}},
    {"free_reward_send_sms_info", "QLabel", "free_reward_send_sms", {14, 55, 310, 46}},
    {"free_reward_send_sms_send", "QPushButton", "free_reward_send_sms", {18, 165, 306, 41}},
    {"free_reward_send_sms_phone", "QLineEdit", "free_reward_send_sms", {18, 110, 306, 41}},
    {"free_reward_update_email", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_update_email_return", "QPushButton", "free_reward_update_email", {5, 5, 24, 41}},
    {"free_reward_update_email_ok", "QPushButton", "free_reward_update_email", {18, 160, 306, 41}},
    {"free_reward_update_email_info", "QLabel", "free_reward_update_email", {14, 55, 310, 46}},
    {"free_reward_update_email_title", "QLabel", "free_reward_update_email", {29, 5, 282, 41}},
    {"free_reward_update_email_address", "QLineEdit", "free_reward_update_email", {18, 105, 306, 41}},
    {"free_reward_update_email_confirm", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_update_confirm_return", "QPushButton", "free_reward_update_email_confirm", {5, 5, 24, 41}},
    {"free_reward_update_email_confirm_info", "QLabel", "free_reward_update_email_confirm", {9, 55, 310, 91}},
    {"free_reward_update_email_confirm_submit", "QPushButton", "free_reward_update_email_confirm", {13, 160, 306, 41}},
    {"free_reward_update_email_confirm_title", "QLabel", "free_reward_update_email_confirm", {29, 5, 282, 41}},
    {"free_reward_generic", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_generic_title", "QLabel", "free_reward_generic", {29, 5, 282, 41}},
    {"free_reward_generic_return", "QPushButton", "free_reward_generic", {5, 5, 24, 41}},
    {"free_reward_generic_description", "QLabel", "free_reward_generic", {16, 120, 304, 180}},
    {"free_reward_generic_icon", "QLabel", "free_reward_generic", {16, 50, 304, 50}},
    {"free_reward_share_facebook", "QWidget", "free_reward_stackedWidget", {-1, -1, -1, -1}},
    {"free_reward_share_facebook_description", "QLabel", "free_reward_share_facebook", {16, 55, 304, 46}},
    {"free_reward_share_facebook_post", "QPushButton", "free_reward_share_facebook", {16, 225, 306, 41}},
    {"free_reward_share_facebook_title", "QLabel", "free_reward_share_facebook", {29, 5, 282, 41}},
    {"free_reward_share_facebook_return", "QPushButton", "free_reward_share_facebook", {5, 5, 24, 41}},
    {"free_reward_share_facebook_status", "QPlainTextEdit", "free_reward_share_facebook", {16, 105, 304, 105}},
    {"free_upgrade_page", "QWidget", "free_stackedWidget", {-1, -1, -1, -1}},
    {"upgrade_image", "QLabel", "free_upgrade_page", {0, 0, 345, 304}},
    {"upgrade_title", "QLabel", "free_upgrade_page", {0, 8, 340, 51}},
    {"upgrade_data_image", "QLabel", "free_upgrade_page", {20, 66, 31, 31}},
    {"upgrade_ads_image", "QLabel", "free_upgrade_page", {20, 118, 35, 31}},
    {"upgrade_encrpyt_image", "QLabel", "free_upgrade_page", {20, 180, 35, 31}},
    {"upgrade_data_msg", "QLabel", "free_upgrade_page", {65, 51, 252, 60}},
    {"upgrade_ads_msg", "QLabel", "free_upgrade_page", {65, 107, 251, 62}},
    {"upgrade_encrypt_msg", "QLabel", "free_upgrade_page", {65, 161, 252, 70}},
    {"upgrade_btn", "QPushButton", "free_upgrade_page", {24, 240, 291, 41}},
    {"free_over_bandwidth_page", "QWidget", "free_stackedWidget", {-1, -1, -1, -1}},
    {"over_bandwidth_title", "QLabel", "free_over_bandwidth_page", {10, 6, 321, 111}},
    {"over_bandwidth_days_msg", "QLabel", "free_over_bandwidth_page", {-20, 30, 346, 31}},
    {"over_bandwidth_info_msg", "QLabel", "free_over_bandwidth_page", {19, 88, 301, 104}},
    {"over_bandwidth_upgrade_btn", "QPushButton", "free_over_bandwidth_page", {20, 196, 301, 41}},
    {"over_bandwidth_turnoff_btn", "QPushButton", "free_over_bandwidth_page", {20, 248, 301, 41}},
    {"over_bandwidth_image", "QLabel", "free_over_bandwidth_page", {0, 10, 345, 330}},
    {"free_ostrel_over_bandwidth_page", "QWidget", "free_stackedWidget", {-1, -1, -1, -1}},
    {"ostrel_over_bandwidth_days_msg", "QLabel", "free_ostrel_over_bandwidth_page", {-20, 30, 346, 31}},
    {"ostrel_over_bandwidth_info_msg", "QLabel", "free_ostrel_over_bandwidth_page", {19, 88, 301, 104}},
    {"ostrel_over_bandwidth_title", "QLabel", "free_ostrel_over_bandwidth_page", {10, 6, 321, 111}},
    {"ostrel_over_bandwidth_upgrade_btn", "QPushButton", "free_ostrel_over_bandwidth_page", {20, 196, 301, 41}},
    {"ostrel_over_bandwidth_earn_free_data_btn", "QPushButton", "free_ostrel_over_bandwidth_page", {20, 248, 301, 41}},
    {"ostrel_over_bandwidth_image", "QLabel", "free_ostrel_over_bandwidth_page", {0, 10, 345, 330}},
    {"free_menu_bar", "QWidget", "free_plans", {3, 3, 340, 38}},
    {"layoutWidget4", "QWidget", "free_menu_bar", {1, 2, 339, 34}},
    {"free_home", "QPushButton", "layoutWidget4", {-1, -1, -1, -1}},
    {"free_usage", "QPushButton", "layoutWidget4", {-1, -1, -1, -1}},
    {"free_rewards", "QPushButton", "layoutWidget4", {-1, -1, -1, -1}},
    {"free_upgrade", "QPushButton", "layoutWidget4", {-1, -1, -1, -1}},
    {"menu_vpn_status_off", "QPushButton", "menuPage", {286, 16, 41, 22}},
    {"map_overlay_page", "QWidget", "menuPage", {0, 95, 322, 281}},
    {"bubble_top_right_image", "QLabel", "map_overlay_page", {180, 50, 131, 51}},
    {"bubble_top_left_image", "QLabel", "map_overlay_page", {30, 50, 131, 51}},
    {"bubble_bottom_left_image", "QLabel", "map_overlay_page", {30, 170, 131, 51}},
    {"bubble_bottom_right_image", "QLabel", "map_overlay_page", {180, 170, 131, 51}},
    {"map_pin_image", "QLabel", "map_overlay_page", {148, 95, 51, 71}},
    {"internet_text", "QLabel", "map_overlay_page", {38, 55, 112, 20}},
    {"ip_address_text", "QLabel", "map_overlay_page", {190, 55, 112, 20}},
    {"connection_text", "QLabel", "map_overlay_page", {38, 181, 112, 20}},
    {"ad_tracker_text", "QLabel", "map_overlay_page", {187, 181, 116, 20}},
    {"internet_text_value", "QLabel", "map_overlay_page", {37, 68, 112, 21}},
    {"ip_address_text_value", "QLabel", "map_overlay_page", {190, 68, 112, 21}},
    {"ad_tracker_text_value", "QLabel", "map_overlay_page", {189, 194, 112, 21}},
    {"connection_text_value", "QLabel", "map_overlay_page", {39, 194, 111, 21}},
    {"map_page_adtracker_upgrade", "QPushButton", "map_overlay_page", {180, 180, 130, 41}},
    {"menu_vpn_status_on", "QPushButton", "menuPage", {265, 16, 35, 22}},
    {"in_app_notification", "QWidget", "menuPage", {4, 331, 338, 58}},
    {"notification_header_text", "QLabel", "in_app_notification", {55, 5, 270, 16}},
    {"notification_details_text", "QLabel", "in_app_notification", {55, 20, 270, 35}},
    {"notification_icon", "QLabel", "in_app_notification", {3, 5, 46, 44}},
    {"notification_button", "QPushButton", "in_app_notification", {0, -5, 341, 51}},
    {"welcomePage", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"welcome_label", "QLabel", "welcomePage", {18, 0, 310, 71}},
    {"registerButton", "QPushButton", "welcomePage", {13, 325, 151, 41}},
    {"loginButton", "QPushButton", "welcomePage", {182, 325, 151, 41}},
    {"encryption_title", "QLabel", "welcomePage", {90, 63, 251, 24}},
    {"encryption_description", "QLabel", "welcomePage", {90, 82, 242, 61}},
    {"region_title", "QLabel", "welcomePage", {90, 147, 251, 18}},
    {"region_description", "QLabel", "welcomePage", {90, 160, 241, 81}},
    {"data_title", "QLabel", "welcomePage", {90, 236, 251, 16}},
    {"data_description", "QLabel", "welcomePage", {90, 251, 241, 61}},
    {"layoutWidget5", "QWidget", "welcomePage", {10, 60, 67, 251}},
    {"encryption_image", "QLabel", "layoutWidget5", {-1, -1, -1, -1}},
    {"region_image", "QLabel", "layoutWidget5", {-1, -1, -1, -1}},
    {"data_image", "QLabel", "layoutWidget5", {-1, -1, -1, -1}},
    {"loginPage", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"signup_label", "QLabel", "loginPage", {17, 14, 313, 61}},
    {"email_edit", "QLineEdit", "loginPage", {75, 86, 231, 38}},
    {"password_edit", "QLineEdit", "loginPage", {75, 146, 231, 38}},
    {"email_image", "QLabel", "loginPage", {23, 80, 300, 48}},
    {"password_image", "QLabel", "loginPage", {23, 140, 300, 48}},
    {"forgot_btn", "QPushButton", "loginPage", {160, 190, 181, 32}},
    {"login_signin_btn", "QPushButton", "loginPage", {23, 310, 301, 48}},
    {"login_signup_label", "QLabel", "loginPage", {23, 360, 301, 31}},
    {"signup_btn", "QPushButton", "loginPage", {85, 359, 124, 32}},
    {"login_status", "QLabel", "loginPage", {29, 251, 288, 51}},
    {"registerPage", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"register_signup_title", "QLabel", "registerPage", {17, -5, 313, 61}},
    {"register_email_image", "QLabel", "registerPage", {23, 50, 300, 48}},
    {"register_password1_image", "QLabel", "registerPage", {23, 110, 300, 48}},
    {"register_password2_image", "QLabel", "registerPage", {23, 170, 300, 48}},
    {"register_terms_label", "QLabel", "registerPage", {28, 220, 291, 41}},
    {"register_terms_btn", "QPushButton", "registerPage", {31, 220, 285, 71}},
    {"register_signup_btn", "QPushButton", "registerPage", {23, 310, 301, 48}},
    {"register_signin_label", "QLabel", "registerPage", {13, 360, 321, 31}},
    {"register_signin_btn", "QPushButton", "registerPage", {23, 360, 301, 30}},
    {"register_email_edit", "QLineEdit", "registerPage", {76, 60, 230, 30}},
    {"register_password1_edit", "QLineEdit", "registerPage", {76, 120, 230, 30}},
    {"register_password2_edit", "QLineEdit", "registerPage", {76, 180, 230, 30}},
    {"register_status", "QLabel", "registerPage", {33, 261, 281, 48}},
    {"aboutPage", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"thirdparty_label", "QLabel", "aboutPage", {12, 230, 321, 40}},
    {"thirdparty_pushbutton", "QPushButton", "aboutPage", {12, 230, 321, 40}},
    {"closeButton", "QPushButton", "aboutPage", {21, 310, 301, 51}},
    {"layoutWidget6", "QWidget", "aboutPage", {31, 61, 291, 141}},
    {"version_label", "QLabel", "layoutWidget6", {-1, -1, -1, -1}},
    {"copyright_label", "QLabel", "layoutWidget6", {-1, -1, -1, -1}},
    {"noInternetPage", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"no_internet_warning_image_2", "QLabel", "noInternetPage", {0, 40, 346, 121}},
    {"no_internet_background_image_2", "QLabel", "noInternetPage", {0, 0, 345, 401}},
    {"layoutWidget7", "QWidget", "noInternetPage", {12, 160, 321, 221}},
    {"no_internet_warning_header_2", "QLabel", "layoutWidget7", {-1, -1, -1, -1}},
    {"no_internet_warning_details_one_2", "QLabel", "layoutWidget7", {-1, -1, -1, -1}},
    {"no_internet_warning_details_two_2", "QLabel", "layoutWidget7", {-1, -1, -1, -1}},
    {"hotspotPage", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"no_internet_background_image_3", "QLabel", "hotspotPage", {1, 0, 345, 401}},
    {"no_internet_warning_details_one_3", "QLabel", "hotspotPage", {31, 241, 281, 64}},
    {"no_internet_warning_header_3", "QLabel", "hotspotPage", {2, 160, 341, 71}},
    {"no_internet_warning_details_two_3", "QLabel", "hotspotPage", {31, 300, 281, 71}},
    {"no_internet_warning_image_3", "QLabel", "hotspotPage", {0, 40, 346, 121}},
    {"wifiSecurityPage", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"wifiSecurity_header", "QLabel", "wifiSecurityPage", {12, 120, 321, 71}},
    {"wifiSecurity_details_2", "QLabel", "wifiSecurityPage", {32, 249, 280, 79}},
    {"wifiSecurity_details_1", "QLabel", "wifiSecurityPage", {40, 177, 261, 81}},
    {"wifiSecurity_image", "QLabel", "wifiSecurityPage", {102, 10, 140, 130}},
    {"wifiSecurity_background", "QLabel", "wifiSecurityPage", {0, 0, 345, 401}},
    {"wifiSecurity_button", "QPushButton", "wifiSecurityPage", {55, 330, 231, 41}},
    {"waitingForProxyAuthPage", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"no_internet_warning_details_two_4", "QLabel", "waitingForProxyAuthPage", {30, 300, 281, 71}},
    {"no_internet_warning_image_4", "QLabel", "waitingForProxyAuthPage", {0, 40, 346, 121}},
    {"no_internet_warning_header_4", "QLabel", "waitingForProxyAuthPage", {2, 160, 341, 71}},
    {"no_internet_warning_details_one_4", "QLabel", "waitingForProxyAuthPage", {30, 241, 281, 64}},
    {"no_internet_background_image_4", "QLabel", "waitingForProxyAuthPage", {0, 0, 345, 401}},
    {"wifiSecurityPage1", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"wifiSecurity_header1", "QLabel", "wifiSecurityPage1", {12, 120, 321, 71}},
    {"wifiSecurity_details_21", "QLabel", "wifiSecurityPage1", {32, 249, 280, 79}},
    {"wifiSecurity_details_11", "QLabel", "wifiSecurityPage1", {40, 177, 261, 81}},
    {"wifiSecurity_image1", "QLabel", "wifiSecurityPage1", {102, 10, 140, 130}},
    {"wifiSecurity_background1", "QLabel", "wifiSecurityPage1", {0, 0, 345, 401}},
    {"wifiSecurity_button1", "QPushButton", "wifiSecurityPage1", {55, 330, 231, 41}},
    {"connectingToAPIProxy", "QWidget", "stackedWidget", {-1, -1, -1, -1}},
    {"connect_to_api_proxy_spinner", "QLabel", "connectingToAPIProxy", {0, 15, 346, 191}},
    {"connect_to_api_proxy_details", "QLabel", "connectingToAPIProxy", {30, 266, 281, 105}},
    {"connect_to_api_proxy_header", "QLabel", "connectingToAPIProxy", {2, 200, 341, 71}},
    {"connect_to_api_proxy_background", "QLabel", "connectingToAPIProxy", {0, 0, 345, 401}},
    {"regions", "QPushButton", "bvUIMainMenu", {204, 23, 71, 40}},
    {"region_arrow", "QLabel", "bvUIMainMenu", {260, 42, 12, 7}},
    {"top_arrow", "QLabel", "bvUIMainMenu", {0, -2, 346, 20}},
    {"bottom_arrow", "QLabel", "bvUIMainMenu", {0, 462, 346, 20}},
};

// One slot of one stacked widget, as checked by StackedWidgetsHoldTheirPagesInOrder.
struct PageRow
{
    // Object name of the stack; several rows share it, one per page, and their number must equal
    // the stack's count().
    const char* stack;
    // Zero-based, as QStackedWidget::widget takes it; an index at or past count() ends the test at
    // its guard.
    int index;
    // Expected objectName of the page at that index.
    const char* page;
};

// Must list every stacked widget in the window with one row per page, because each stack's rows
// are counted against its count(). stackedWidget has eleven rows, indexes 0 to 10, so it must hold
// exactly eleven pages; free_reward_stackedWidget has thirteen, 0 to 12. A stack left out of this
// table is expected to have no pages at all.
const PageRow kPages[] = {
    {"stackedWidget", 0, "menuPage"},
    {"stackedWidget", 1, "welcomePage"},
    {"stackedWidget", 2, "loginPage"},
    {"stackedWidget", 3, "registerPage"},
    {"stackedWidget", 4, "aboutPage"},
    {"stackedWidget", 5, "noInternetPage"},
    {"stackedWidget", 6, "hotspotPage"},
    {"stackedWidget", 7, "wifiSecurityPage"},
    {"stackedWidget", 8, "waitingForProxyAuthPage"},
    {"stackedWidget", 9, "wifiSecurityPage1"},
    {"stackedWidget", 10, "connectingToAPIProxy"},
    {"plan_menus", 0, "paid_plans"},
    {"plan_menus", 1, "no_internet_page"},
    {"plan_menus", 2, "free_plans"},
    {"paid_stackedWidget", 0, "torrent_within_region"},
    {"paid_stackedWidget", 1, "torrent_without_region"},
    {"free_stackedWidget", 0, "free_bandwidth_warning_page"},
    {"free_stackedWidget", 1, "free_map_page"},
    {"free_stackedWidget", 2, "free_graph_usage_page"},
    {"free_stackedWidget", 3, "free_loading_page"},
    {"free_stackedWidget", 4, "free_reward_page"},
    {"free_stackedWidget", 5, "free_upgrade_page"},
    {"free_stackedWidget", 6, "free_over_bandwidth_page"},
    {"free_stackedWidget", 7, "free_ostrel_over_bandwidth_page"},
    {"free_reward_stackedWidget", 0, "free_reward_intro_page"},
    {"free_reward_stackedWidget", 1, "free_reward_love"},
    {"free_reward_stackedWidget", 2, "free_reward_device"},
    {"free_reward_stackedWidget", 3, "free_reward_use"},
    {"free_reward_stackedWidget", 4, "free_reward_email"},
    {"free_reward_stackedWidget", 5, "free_reward_region"},
    {"free_reward_stackedWidget", 6, "free_reward_twitter"},
    {"free_reward_stackedWidget", 7, "free_reward_add_device_v3"},
    {"free_reward_stackedWidget", 8, "free_reward_send_sms"},
    {"free_reward_stackedWidget", 9, "free_reward_update_email"},
    {"free_reward_stackedWidget", 10, "free_reward_update_email_confirm"},
    {"free_reward_stackedWidget", 11, "free_reward_generic"},
    {"free_reward_stackedWidget", 12, "free_reward_share_facebook"},
};

// The nearest ancestor with a name of the form's own: a scroll area's contents hang
// below its unnamed viewport.
QString namedParent(const QWidget* widget)
{
    // Starts at the direct parent, so a widget is never its own named parent, and climbs past
    // ancestors with a qt_ name. For scrollAreaWidgetContents_9 the first parent is the scroll
    // area's viewport, whose name starts with qt_, so the walk goes on to
    // free_reward_email_scrollArea.
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        // An empty name does not start with qt_, so an unnamed ancestor stops the walk and yields
        // an empty string.
        if (!parent->objectName().startsWith(QLatin1String("qt_")))
            return parent->objectName();
    }
    // Reached only when there is no parent, or when every ancestor has the qt_ prefix. No row
    // expects an empty name, so such a widget fails the parent check.
    return QString();
}

// Builds a fresh form for each test. The window is never shown, so geometries stay exactly as
// setupUi sets them.
class MainMenuFormTree : public ::testing::Test
{
protected:
    // setupUi runs before every test body, so every lookup sees the complete tree.
    void SetUp() override { form.setupUi(&window); }

    // Declared before form, so it is destroyed after it; it owns every widget, and form holds only
    // pointers.
    QWidget window;
    // Its widget pointers go unused here; every lookup goes through object names under window.
    Ui::bvUIMainMenu form;
};

TEST_F(MainMenuFormTree, EveryWidgetHasItsClassParentAndPlace)
{
    // ASSERTs inside the loop end the whole test at the first missing or duplicated name, and
    // SCOPED_TRACE puts that row's name in the message.
    for (const WidgetRow& row : kWidgets) {
        SCOPED_TRACE(row.name);
        // Searches recursively below the window; the window itself is never among the results, so
        // it has no row of its own.
        const auto matches = window.findChildren<QWidget*>(row.name);
        // Zero matches means no widget has the name, and two or more mean it is duplicated; either
        // way the rest of the table goes unchecked in this run.
        ASSERT_EQ(1, matches.size()) << "exactly one widget named " << row.name;
        const QWidget* widget = matches.front();
        // EXPECT_STREQ compares the two C strings by content, not by pointer.
        EXPECT_STREQ(row.className, widget->metaObject()->className());
        // Compared with the named ancestor, so scroll contents pass with their scroll area, and
        // layout items with their named layoutWidget.
        EXPECT_EQ(QString::fromLatin1(row.parent), namedParent(widget));
        // std::equal compares all four values with kNoFixedPlace; a row that skips here has still
        // had its class and parent checked.
        if (std::equal(std::begin(row.place), std::end(row.place), std::begin(kNoFixedPlace)))
            continue;
        // For settings, {279, 25, 48, 35} becomes QRect(279, 25, 48, 35), whose right edge is 279
        // + 48 - 1 = 326. geometry is read in the direct parent's coordinates, even where
        // namedParent returned a higher ancestor.
        EXPECT_EQ(QRect(row.place[0], row.place[1], row.place[2], row.place[3]), widget->geometry());
    }
}

TEST_F(MainMenuFormTree, NoWidgetIsLeftOutOfTheTable)
{
    // Every named widget under the window, gathered recursively in whatever order findChildren
    // gives.
    QStringList named;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Widgets with no name or a qt_ name are left out, so an unnamed widget added to the form
        // is not caught here.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            named << name;
    }
    QStringList listed;
    for (const WidgetRow& row : kWidgets)
        listed << QString::fromLatin1(row.name);
    // Both lists are sorted and compared whole, so the message shows any name present on one side
    // only. A name listed twice in kWidgets but used by one widget also fails, because sorting
    // keeps duplicates.
    named.sort();
    listed.sort();
    EXPECT_EQ(listed, named);
}

TEST_F(MainMenuFormTree, StackedWidgetsHoldTheirPagesInOrder)
{
    // Rows seen per stack name. operator[] starts a new name at 0, and value() returns 0 for a
    // stack that has no rows.
    QMap<QString, int> pageCounts;
    for (const PageRow& row : kPages) {
        // Failures are labelled with the stack and index, such as stackedWidget page 10.
        SCOPED_TRACE(std::string(row.stack) + " page " + std::to_string(row.index));
        // findChild returns the first widget with that name; EveryWidgetHasItsClassParentAndPlace
        // requires it to be the only one.
        auto* stack = window.findChild<QStackedWidget*>(row.stack);
        // A null stack means the table names a stack the window does not have, and the test stops
        // there.
        ASSERT_TRUE(stack);
        // Guards widget(index), which returns null for an index out of range, before objectName is
        // called on the result.
        ASSERT_LT(row.index, stack->count());
        EXPECT_EQ(QString::fromLatin1(row.page), stack->widget(row.index)->objectName());
        ++pageCounts[row.stack];
    }
    // Checks every stacked widget in the window, listed or not, so an extra page and a stack
    // missing from kPages both fail. free_stackedWidget has eight rows, so a ninth page makes
    // count() 9 against 8.
    for (auto* stack : window.findChildren<QStackedWidget*>())
        EXPECT_EQ(pageCounts.value(stack->objectName()), stack->count()) << stack->objectName().toStdString();
}

// Later siblings paint over earlier ones; QObject::children() lists a widget's
// children bottom to top.
TEST_F(MainMenuFormTree, OverlappingChildrenAreStackedBottomToTop)
{
    struct Row
    {
        // Object name of the parent whose direct children are compared; the window's own name
        // selects the window itself.
        const char* container;
        // All named widget children of the container, bottom first. The list is compared whole, so
        // it must name every such child, whether it overlaps another or not.
        std::vector<const char*> bottomToTop;
    };
    // Only these containers are checked; children of any other container may come in any order. In
    // bvUIMainMenu, bottom_arrow at {0, 462, 346, 20} follows stackedWidget at {0, 74, 346, 395},
    // so over rows 462 to 468, where the stack ends, the arrow paints on top. On aboutPage,
    // thirdparty_pushbutton has the same rectangle as thirdparty_label and comes after it, which
    // is what lets the click test reach the button through the label.
    const Row rows[] = {
        {"bvUIMainMenu", {"brevanto_label", "settings", "stackedWidget", "region_arrow", "regions", "bottom_arrow", "top_arrow"}},
        {"menuPage", {"plan_menus", "menu_vpn_status_off", "menu_vpn_status_on", "menu_vpn_btn", "menu_planname", "in_app_notification", "menu_top_line", "map_overlay_page"}},
        {"paid_plans", {"paid_graph_adtracker", "paid_map_page", "paid_menu_box", "paid_stackedWidget", "bottom_line", "paid_menu_bar"}},
        {"torrent_within_region", {"to_label_background", "torrent_region_name", "to_label_connected", "torrent_padlock_img", "torrent_button_exit_region", "to_label_public_ip", "torrent_public_ip", "to_label_tracker_blocking", "torrent_tracker_blocking_state"}},
        {"free_plans", {"free_stackedWidget", "free_menu_box", "free_bottom_bar", "free_menu_bar"}},
        {"free_bandwidth_warning_page", {"bandwidth_warning_image", "bandwidth_warning_title", "bandwidth_warning_msg", "bandwidth_wait_btn", "bandwidth_upgrade_btn"}},
        {"free_graph_usage_page", {"graph_usage_last_month", "graph_usage_title", "graph_usage_subtitle", "graph_usage_label_month_data", "graph_usage_monthly", "graph_usage_total", "graph_usage_remaining", "graph_usage_graph", "graph_usage_today", "graph_usage_15_days", "graph_usage_min_scale", "graph_usage_max_scale", "graph_usage_label_month_used", "graph_usage_label_month_remain", "graph_usage_background_image"}},
        {"free_reward_love", {"free_reward_love_scrollArea", "free_reward_love_title", "free_reward_love_return"}},
        {"free_reward_use", {"free_reward_use_description", "free_reward_use_title", "free_reward_use_icon", "free_reward_use_return"}},
        {"free_reward_email", {"free_reward_email_title", "free_reward_email_return", "free_reward_email_scrollArea"}},
        {"free_reward_region", {"free_reward_region_description", "free_reward_region_title", "free_reward_region_icon", "free_reward_region_return"}},
        {"free_reward_twitter", {"free_reward_twitter_description", "free_reward_twitter_follow", "free_reward_twitter_title", "free_reward_twitter_icon", "free_reward_twitter_return"}},
        {"free_reward_add_device_v3", {"free_reward_add_device_v3_title", "free_reward_add_device_v3_return", "free_reward_add_device_v3_scrollArea"}},
        {"free_reward_send_sms", {"free_reward_send_sms_title", "free_reward_send_sms_info", "free_reward_send_sms_send", "free_reward_send_sms_phone", "free_reward_send_sms_return"}},
        {"free_reward_update_email", {"free_reward_update_email_ok", "free_reward_update_email_info", "free_reward_update_email_title", "free_reward_update_email_address", "free_reward_update_email_return"}},
        {"free_reward_update_email_confirm", {"free_reward_update_email_confirm_info", "free_reward_update_email_confirm_submit", "free_reward_update_email_confirm_title", "free_reward_update_confirm_return"}},
        {"free_reward_generic", {"free_reward_generic_title", "free_reward_generic_description", "free_reward_generic_icon", "free_reward_generic_return"}},
        {"free_over_bandwidth_page", {"over_bandwidth_image", "over_bandwidth_title", "over_bandwidth_days_msg", "over_bandwidth_info_msg", "over_bandwidth_upgrade_btn", "over_bandwidth_turnoff_btn"}},
        {"free_ostrel_over_bandwidth_page", {"ostrel_over_bandwidth_days_msg", "ostrel_over_bandwidth_info_msg", "ostrel_over_bandwidth_title", "ostrel_over_bandwidth_image", "ostrel_over_bandwidth_earn_free_data_btn", "ostrel_over_bandwidth_upgrade_btn"}},
        {"in_app_notification", {"notification_details_text", "notification_header_text", "notification_icon", "notification_button"}},
        {"loginPage", {"password_image", "email_image", "signup_label", "email_edit", "password_edit", "forgot_btn", "login_signup_label", "login_status", "login_signin_btn", "signup_btn"}},
        {"registerPage", {"register_signup_title", "register_email_image", "register_password1_image", "register_password2_image", "register_terms_label", "register_signin_label", "register_email_edit", "register_password1_edit", "register_password2_edit", "register_status", "register_signup_btn", "register_signin_btn", "register_terms_btn"}},
        {"aboutPage", {"layoutWidget6", "thirdparty_label", "thirdparty_pushbutton", "closeButton"}},
        {"noInternetPage", {"layoutWidget7", "no_internet_background_image_2", "no_internet_warning_image_2"}},
        {"wifiSecurityPage", {"wifiSecurity_background", "wifiSecurity_header", "wifiSecurity_details_2", "wifiSecurity_details_1", "wifiSecurity_image", "wifiSecurity_button"}},
        {"wifiSecurityPage1", {"wifiSecurity_background1", "wifiSecurity_header1", "wifiSecurity_details_21", "wifiSecurity_details_11", "wifiSecurity_image1", "wifiSecurity_button1"}},
    };
    // Each container is checked on its own, with its name in the trace.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.container);
        // The window's name is matched first, because findChild searches only below the window and
        // never returns it.
        const QWidget* container =
            QString(row.container) == window.objectName() ? &window : window.findChild<QWidget*>(row.container);
        // A missing container ends the test, since there are no children to read.
        ASSERT_TRUE(container);
        QStringList stacked;
        for (const QObject* child : container->children()) {
            // Direct children only. isWidgetType drops layouts and other non-widget objects, and
            // the prefix check drops qt_ internals, so only the form's named widgets remain, still
            // in paint order.
            if (child->isWidgetType() && !child->objectName().startsWith(QLatin1String("qt_")))
                stacked << child->objectName();
        }
        // Turns the literal list into a QStringList so the two lists can be compared and printed
        // whole.
        QStringList expected;
        for (const char* name : row.bottomToTop)
            expected << QString::fromLatin1(name);
        // A missing, extra or reordered child makes the lists differ, and the message prints both.
        EXPECT_EQ(expected, stacked);
    }
}

}  // namespace
