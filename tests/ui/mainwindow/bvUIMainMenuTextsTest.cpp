// The form's words: every text, placeholder and mask that retranslateUi sets, what
// a second call puts back or leaves alone, and a catalogue taking over the words.
#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui_bvUIMainMenu.h"

namespace {

// Checks the words that Ui::bvUIMainMenu::setupUi puts on a plain QWidget. Each TextRow names one
// object and one Qt property with its exact source string. The first test walks the kTexts table
// through the fixture's object() lookup, which resolves each name to the root window or to a
// descendant. The other tests check that a doubled ampersand stays escaped, that a second
// retranslateUi call restores the texts it owns while leaving other labels as they are, and that a
// QTranslator installed before that call supplies the new words. Every test gets a fresh fixture,
// so edits made in one never reach another.
struct TextRow
{
    // objectName of the target, or of the root window for the window-title row. An object may
    // appear in several rows when it carries several properties, as email_edit does three times.
    const char* object;
    // Property name passed to QObject::property. A name the object lacks yields an invalid
    // QVariant, which the first test rejects.
    const char* property;
    // Expected value as UTF-8, because a few rows hold non-ASCII characters. An empty string means
    // the property must read back empty; the row is still checked.
    const char* text;
};

// Objects set to an empty string carry "".
const TextRow kTexts[] = {
    {"bvUIMainMenu", "windowTitle", "Form"},
    {"settings", "text", ""},
    {"brevanto_label", "text", ""},
    {"menu_planname", "text", "Loading..."},
    {"menu_vpn_btn", "text", ""},
    {"paid_menu_box", "text", ""},
    {"to_label_connected", "text", "CONNECTED"},
    {"torrent_button_exit_region", "text", "Exit %1"},
    {"to_label_public_ip", "text", "Your public IP is:"},
    {"to_label_tracker_blocking", "text", "Ad Tracker blocking is:"},
    {"torrent_tracker_blocking_state", "text", "Disabled"},
    {"to_label_background", "text", ""},
    {"torrent_button_no_exit", "text", "OKAY"},
    {"to_label_torrent_still_active", "text", "Torrent app still active (error)"},
    {"to_open_app_description", "text", "<html><head/><body>The torrent application <b>%1</b> is still open.</body></html>"},
    {"to_label_close_nad_repeat", "text", "Please close it and try again."},
    {"paid_graph_adtracker_title", "text", "Ad Tracker Removal"},
    {"paid_graph_adtracker_subtitle", "text", "Ad trackers blocked over the past 30 days:"},
    {"paid_graph_adtracker_last_month", "text", "30 days ago"},
    {"paid_graph_adtracker_15_days", "text", "15 days ago"},
    {"paid_graph_background_image", "text", ""},
    {"paid_loading_image", "text", ""},
    {"paid_loading_text", "text", "Loading..."},
    {"paid_home", "text", "Home"},
    {"paid_adtracker", "text", "Ad Tracker Blocking"},
    {"no_internet_background_image", "text", ""},
    {"no_internet_warning_image", "text", ""},
    {"no_internet_warning_header", "text", "No internet connection"},
    {"no_internet_warning_details_one", "text", "<html><head/><body><p>It seems you are not currently connected to the internet. </p></body></html>"},
    {"no_internet_warning_details_two", "text", "<html><head/><body><p><span style=\" font-weight:600;\">Please check your connection and try again.</span></p></body></html>"},
    {"free_menu_box", "text", ""},
    {"bandwidth_warning_image", "text", ""},
    {"bandwidth_warning_title", "text", "<html><head/><body><p>You've used <span style=\" font-weight:600;\">80%</span> of your data</p></body></html>"},
    {"bandwidth_warning_msg", "text", "<html><head/><body><p><span style=\" font-size:12px;\">This is a reminder that you have </span><span style=\" font-size:12px; font-weight:600;\">XXX MB</span><span style=\" font-size:12px;\"> of data available per month. Once you run out of data protection, you will no longer be protected. </span></p><p><span style=\" font-size:12px; font-weight:600;\">Upgrade to Unlimited now!</span></p></body></html>"},
    {"bandwidth_upgrade_btn", "text", "UPGRADE NOW"},
    {"bandwidth_wait_btn", "text", "I'LL WAIT"},
    {"graph_usage_title", "text", "Your usage for the past 30 days"},
    {"graph_usage_subtitle", "text", "<html><head/><body><p align=\"center\"><span style=\" font-size:12px;\">Your Pelko VPN includes </span><span style=\" font-size:12px; font-weight:800;\">1.0 GB</span><span style=\" font-size:12px;\"> every month</span></p></body></html>"},
    {"graph_usage_label_month_data", "text", "Total Data "},
    {"graph_usage_last_month", "text", "30 days ago"},
    {"graph_usage_15_days", "text", "15 days ago"},
    {"graph_usage_label_month_used", "text", "Data Used"},
    {"graph_usage_label_month_remain", "text", "Data Remaining"},
    {"graph_usage_background_image", "text", ""},
    {"free_loading_image", "text", ""},
    {"free_loading_text", "text", "Loading..."},
    {"free_reward_page_background_image", "text", ""},
    {"free_reward_title", "text", "<html><head/><body><p><span style=\" font-size:16px; font-weight:600;\">Earn more data protection</span></p><p><span style=\" font-size:12px;\">Complete tasks to earn more bandwidth!</span></p></body></html>"},
    {"free_reward_love_title", "text", "Share The Love"},
    {"free_reward_love_icon", "text", ""},
    {"free_reward_love_description", "text", "<html><head/><body><p>Share Brevanto with your friends, family, and co-workers and earn an extra <span style=\"font-weight:600;\">500 MB</span> for every friend who joins!<p>Click on the button below and send the invite to as many people as you would like.</body></html>"},
    {"free_reward_love_facebook", "text", "Share on Facebook"},
    {"free_reward_love_twitter", "text", "Share on Twitter"},
    {"free_reward_love_email", "text", "Share via Email"},
    {"free_reward_love_copy_and_paste", "text", "Copy && Paste the link"},
    {"free_reward_device_info", "text", "<html><head/><body><p><span style=\" font-size:18px; font-weight:600;\">Ready to add a second device to your account? </span><span style=\" font-size:14px;\"><br/><br/>You can use your Pelko VPN plan on up to five devices!<br/><br/>Just download, install and log in to Brevanto from the device you'd like to add.<br/><br/>We'll add <span style=\"font-size: 14px; font-weight:600;\">250 MB</span> of data protection to your Pelko VPN plan as soon as the second device is added.</span></p></body></html>"},
    {"free_reward_use_description", "text", "<html><head/><body><p><span style=\" font-size:18px; font-weight:600;\">Keep yourself protected for five days! </span></p><p><span style=\" font-size:14px;\">Turn Brevanto on every day, five days in a row, and we'll add </span><span style=\" font-size:14px; font-weight:600;\">100 MB</span><span style=\" font-size:14px;\"> to your Pelko VPN.</span></p><p><span style=\" font-size:14px;\">It's that easy! </span></p><p><span style=\" font-size:14px;\">We will email you once you have earned this reward.</span></p></body></html>"},
    {"free_reward_use_title", "text", "Use Brevanto for 5 days"},
    {"free_reward_use_icon", "text", ""},
    {"free_reward_email_title", "text", "Confirm your email"},
    {"free_reward_email_icon", "text", ""},
    {"free_reward_email_description", "text", "<html><head/><body><p>When you registered for Brevanto, we sent you an email requesting that you confirm your account.<p><span style=\" font-size:12px;\">Once you click on the link in that email, we will add an additional </span><span style=\" font-size:12px; font-weight:600;\">100 MB</span><span style=\" font-size:12px;\"> of data protection to your Pelko VPN plan!</span></p></body></html>"},
    {"free_reward_email_update_email", "text", "Update Email Address"},
    {"free_reward_email_resend", "text", "Resend Confirmation Email"},
    {"free_reward_region_description", "text", "<html><head/><body><p><span style=\" font-size:18px; font-weight:600;\">Switch Regions!</span></p><p><span style=\" font-size:14px;\">Click on the flag above or go to settings and press 'Select a region'. </span></p><p><span style=\" font-size:14px;\">Move to a different region to gain an additional </span><span style=\" font-size:14px; font-weight:600;\">75 MB</span><span style=\" font-size:14px;\"> of data protection to your Pelko VPN plan!</span></p></body></html>"},
    {"free_reward_region_title", "text", "Switch Regions"},
    {"free_reward_region_icon", "text", ""},
    {"free_reward_twitter_description", "text", "<html><head/><body><p><span style=\" font-size:18px; font-weight:600;\">Follow Brevanto on Twitter!</span></p><p><span style=\" font-size:14px;\">Follow us on Twitter and get </span><span style=\" font-size:14px; font-weight:600;\">50 MB</span><span style=\" font-size:14px;\"> of data protection. </span></p><p><span style=\" font-size:14px;\">Join the conversation around online privacy and connect with us! </span></p><p><span style=\" font-size:14px;\">We always love hearing from you.</span></p></body></html>"},
    {"free_reward_twitter_follow", "text", "Follow Brevanto on Twitter"},
    {"free_reward_twitter_title", "text", "Follow Brevanto on Twitter!"},
    {"free_reward_twitter_icon", "text", ""},
    {"free_reward_add_device_v3_title", "text", "Add Device"},
    {"free_reward_add_device_v3_icon", "text", ""},
    {"free_reward_add_device_v3_description", "text", "<html><head/><body><p>Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. </p><p>This is the email that we have for you:<br/><b>someone@example.com</b></p></body></html>"},
    {"free_reward_add_device_v3_email", "text", "Email me the download links"},
    {"free_reward_add_device_v3_sms", "text", "SMS me the download links"},
    {"free_reward_add_device_v3_update", "text", "Update email address"},
    {"free_reward_add_device_v3_resend", "text", "Resend email confirmation"},
    {"free_reward_send_sms_title", "text", "Send SMS"},
    {"free_reward_send_sms_info", "text", "Enter the phone number below and we will send a download link to your phone."},
    {"free_reward_send_sms_send", "text", "Send"},
    {"free_reward_send_sms_phone", "placeholderText", "Phone number"},
    {"free_reward_update_email_ok", "text", "OK"},
    {"free_reward_update_email_info", "text", "Enter your new email address and we'll send a link to confirm your account."},
    {"free_reward_update_email_title", "text", "Update email"},
    {"free_reward_update_email_address", "placeholderText", "Email"},
    {"free_reward_update_email_confirm_info", "text", "<html>\n<p>Your email will be changed to\n<p><b>someone@example.com</b>\n<p>Please note: you may be asked to sign in after updating your email.\n</html>\n"},
    {"free_reward_update_email_confirm_submit", "text", "Submit"},
    {"free_reward_update_email_confirm_title", "text", "Update email"},
    {"free_reward_generic_title", "text", "Generic Reward"},
    {"free_reward_generic_description", "text", "Generic reward text."},
    {"free_reward_generic_icon", "text", ""},
    {"free_reward_share_facebook_description", "text", "Tell your friends why you <b>use</b> or <b>love</b> Brevanto and get 250MB free!"},
    {"free_reward_share_facebook_post", "text", "Post to Facebook"},
    {"free_reward_share_facebook_title", "text", "Share on Facebook"},
    {"upgrade_image", "text", ""},
    {"upgrade_title", "text", "Looking for more?"},
    {"upgrade_data_image", "text", ""},
    {"upgrade_ads_image", "text", ""},
    {"upgrade_encrpyt_image", "text", ""},
    {"upgrade_data_msg", "text", "<html><head/><body><p><span style=\" font-size:14px;\">Protect your device 24/7 with </span><span style=\" font-size:14px; font-weight:600;\">unlimited data protection</span></p></body></html>"},
    {"upgrade_ads_msg", "text", "<html><head/><body><p><span style=\" font-size:14px; font-weight:600;\">Stop ads from tracking you</span><span style=\" font-size:14px;\"> and your browsing habits.</span></p></body></html>"},
    {"upgrade_encrypt_msg", "text", "<html><head/><body><p><span style=\" font-size:14px;\">Secure your internet connection with</span><span style=\" font-size:14px; font-weight:600;\"> bank-grade encryption</span></p></body></html>"},
    {"upgrade_btn", "text", "UPGRADE NOW"},
    {"over_bandwidth_title", "text", "You've reached bandwidth limit!"},
    {"over_bandwidth_days_msg", "text", "<html><head/><body><p><br/></p></body></html>"},
    {"over_bandwidth_info_msg", "text", "<html><head/><body><p><span style=\" font-size:12px;\">Turn </span><span style=\" font-size:12px; font-weight:600;\">OFF</span><span style=\" font-size:12px;\"> Brevanto to restore your internet connection.</span></p><p><span style=\" font-size:12px; font-weight:600;\">Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!</span></p></body></html>"},
    {"over_bandwidth_upgrade_btn", "text", "UPGRADE NOW"},
    {"over_bandwidth_turnoff_btn", "text", "TURN OFF BREVANTO"},
    {"over_bandwidth_image", "text", ""},
    {"ostrel_over_bandwidth_days_msg", "text", "<html><head/><body><p><br/></p></body></html>"},
    {"ostrel_over_bandwidth_info_msg", "text", "<html><head/><body><p><span style=\" font-size:12px;\">Brevanto has been turned OFF.</p><p>You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.</p></body></html>"},
    {"ostrel_over_bandwidth_title", "text", "You've reached your monthly bandwidth limit."},
    {"ostrel_over_bandwidth_upgrade_btn", "text", "UPGRADE NOW"},
    {"ostrel_over_bandwidth_earn_free_data_btn", "text", "EARN FREE DATA"},
    {"ostrel_over_bandwidth_image", "text", ""},
    {"free_home", "text", "Home"},
    {"free_usage", "text", "Your usage"},
    {"free_rewards", "text", "Rewards"},
    {"free_upgrade", "text", "Upgrade"},
    {"menu_vpn_status_off", "text", "OFF"},
    {"bubble_top_right_image", "text", ""},
    {"bubble_top_left_image", "text", ""},
    {"bubble_bottom_left_image", "text", ""},
    {"bubble_bottom_right_image", "text", ""},
    {"map_pin_image", "text", ""},
    {"internet_text", "text", "You appear to be in:"},
    {"ip_address_text", "text", "Your public IP is:"},
    {"connection_text", "text", "Your connection is:"},
    {"ad_tracker_text", "text", "Ad Tracker Blocking:"},
    {"internet_text_value", "text", "Loading..."},
    {"ip_address_text_value", "text", "Loading..."},
    {"ad_tracker_text_value", "text", "Loading..."},
    {"connection_text_value", "text", "Loading..."},
    {"map_page_adtracker_upgrade", "text", ""},
    {"menu_vpn_status_on", "text", ""},
    {"notification_header_text", "text", "TextLabel"},
    {"notification_details_text", "text", "TextLabel"},
    {"notification_icon", "text", "TextLabel"},
    {"notification_button", "text", ""},
    {"welcome_label", "text", "Welcome to Brevanto!"},
    {"registerButton", "text", "CREATE ACCOUNT"},
    {"loginButton", "text", "SIGN IN"},
    {"encryption_title", "text", "Bank-grade encryption"},
    {"encryption_description", "text", "Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure."},
    {"region_title", "text", "Region switching"},
    {"region_description", "text", "Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!"},
    {"data_title", "text", "Unlimited data"},
    {"data_description", "text", "Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!"},
    {"encryption_image", "text", ""},
    {"region_image", "text", ""},
    {"data_image", "text", ""},
    {"signup_label", "text", "Sign in to Brevanto"},
    {"email_edit", "inputMask", ""},
    {"email_edit", "text", ""},
    {"email_edit", "placeholderText", "Enter your email"},
    {"password_edit", "text", ""},
    {"password_edit", "placeholderText", "Password"},
    {"email_image", "text", ""},
    {"password_image", "text", ""},
    {"forgot_btn", "text", "Forgot password?"},
    {"login_signin_btn", "text", "SIGN IN"},
    {"login_signup_label", "text", "<html><head/><body><p><span style=\" font-weight:600; text-decoration: underline;\">Create an account</span> for free!</p></body></html>"},
    {"signup_btn", "text", ""},
    {"login_status", "text", ""},
    {"register_signup_title", "text", "Sign up for FREE!"},
    {"register_email_image", "text", ""},
    {"register_password1_image", "text", ""},
    {"register_password2_image", "text", ""},
    {"register_terms_label", "text", "<html><head/><body><p>By clicking create account, I agree to Brevanto's <span style=\" text-decoration: underline;\">Terms of Service</span>.</p></body></html>"},
    {"register_terms_btn", "text", ""},
    {"register_signup_btn", "text", "CREATE ACCOUNT"},
    {"register_signin_label", "text", "<html><head/><body><p>Have an account? <span style=\" font-weight:600; text-decoration: underline;\">Sign in</span> now!</p></body></html>"},
    {"register_signin_btn", "text", ""},
    {"register_email_edit", "placeholderText", "Enter an email"},
    {"register_password1_edit", "placeholderText", "Create a password"},
    {"register_password2_edit", "placeholderText", "Confirm password"},
    {"register_status", "text", ""},
    {"thirdparty_label", "text", "<html><head/><body><p><span style=\" font-style:italic; text-decoration: underline;\">Brevanto is made possible with open-source software</span></p></body></html>"},
    {"thirdparty_pushbutton", "text", ""},
    {"closeButton", "text", "CLOSE"},
    {"version_label", "text", "Brevanto VPN <version>"},
    {"copyright_label", "text", "<html><head/><body><p>Copyright © 2012-2026 Brevanto Inc.<br/>All rights reserved.</p></body></html>"},
    {"no_internet_warning_image_2", "text", ""},
    {"no_internet_background_image_2", "text", ""},
    {"no_internet_warning_header_2", "text", "No internet connection"},
    {"no_internet_warning_details_one_2", "text", "<html><head/><body><p>It seems you are not currently connected to the internet. </p></body></html>"},
    {"no_internet_warning_details_two_2", "text", "<html><head/><body><p><span style=\" font-weight:600;\">Please check your connection and try again.</span></p></body></html>"},
    {"no_internet_background_image_3", "text", ""},
    {"no_internet_warning_details_one_3", "text", "<html><head/><body><p>It seems you are behind a Wi-Fi hotspot that requires sign in. </p></body></html>"},
    {"no_internet_warning_header_3", "text", "Hotspot detected"},
    {"no_internet_warning_details_two_3", "text", "<html><head/><body><p><span style=\" font-weight:600;\">Please sign in into the Wi-Fi hotspot before continuing.</span></p></body></html>"},
    {"no_internet_warning_image_3", "text", ""},
    {"wifiSecurity_header", "text", "Wi-Fi Security On"},
    {"wifiSecurity_details_2", "text", "<html><head/><body><p>Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.</p></body></html>"},
    {"wifiSecurity_details_1", "text", "<html><head/><body><p><span style=\" font-weight:600;\">Nice work! Now you can surf safely on public Wi-Fi.</span></p></body></html>"},
    {"wifiSecurity_image", "text", ""},
    {"wifiSecurity_background", "text", ""},
    {"wifiSecurity_button", "text", "Thanks"},
    {"no_internet_warning_details_two_4", "text", "<html><head/><body><p><span style=\" font-weight:600;\">Please sign in into the proxy server before continuing.</span></p></body></html>"},
    {"no_internet_warning_image_4", "text", ""},
    {"no_internet_warning_header_4", "text", "Proxy sign in required"},
    {"no_internet_warning_details_one_4", "text", "<html><head/><body><p>It seems you are behind a proxy server that requires sign in. </p></body></html>"},
    {"no_internet_background_image_4", "text", ""},
    {"wifiSecurity_header1", "text", "Wi-Fi Security On"},
    {"wifiSecurity_details_21", "text", "<html><head/><body><p>Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.</p></body></html>"},
    {"wifiSecurity_details_11", "text", "<html><head/><body><p><span style=\" font-weight:600;\">Nice work! Now you can surf safely on public Wi-Fi.</span></p></body></html>"},
    {"wifiSecurity_image1", "text", ""},
    {"wifiSecurity_background1", "text", ""},
    {"wifiSecurity_button1", "text", "Thanks"},
    {"connect_to_api_proxy_spinner", "text", ""},
    {"connect_to_api_proxy_details", "text", "<html><head/><body><p align=\"center\">We're establishing a secure connection.</p><p align=\"center\">You'll be browsing safely in less than 60 seconds.</p></body></html>"},
    {"connect_to_api_proxy_header", "text", "Connecting..."},
    {"connect_to_api_proxy_background", "text", ""},
    {"regions", "text", ""},
    {"region_arrow", "text", ""},
    {"top_arrow", "text", ""},
    {"bottom_arrow", "text", ""},
};

// Fixture that builds the form for each test. GoogleTest constructs a new instance per TEST_F, so
// texts, masks or labels changed in one test never carry into the next.
class MainMenuFormTexts : public ::testing::Test
{
protected:
    // setupUi creates the widgets under window and fills form's pointers. Both the form members
    // and object() lookups are only usable after this has run.
    void SetUp() override { form.setupUi(&window); }

    // Resolves an object name to the QObject whose property is read, or null when nothing matches.
    QObject* object(const char* name)
    {
        // The root is matched by name first because findChild searches only descendants, never the
        // object itself; the bvUIMainMenu row reaches window this way. findChild searches
        // recursively by default, so widgets nested inside pages and layouts are found as well.
        return window.objectName() == QLatin1String(name) ? &window : window.findChild<QObject*>(name);
    }

    // Root that setupUi builds into. It is the parent the form's widgets hang under, which is why
    // object() searches from here.
    QWidget window;
    // Holds typed pointers to the widgets setupUi created, so tests can call widget methods
    // without looking them up by name.
    Ui::bvUIMainMenu form;
};

// With no translator installed, every property listed in kTexts must read back exactly as the
// table writes it.
TEST_F(MainMenuFormTexts, EveryTextIsTheSourceTextWithoutACatalogue)
{
    // Rows are checked in table order. Repeated object names are fine because each row names its
    // own property.
    for (const TextRow& row : kTexts) {
        // Tags any failure with object.property, for example email_edit.placeholderText, which
        // tells the three email_edit rows apart.
        SCOPED_TRACE(std::string(row.object) + "." + row.property);
        QObject* target = object(row.object);
        // ASSERT leaves the whole test, not just this row, so rows after the first unresolved name
        // go unchecked until it resolves.
        ASSERT_TRUE(target);
        const QVariant value = target->property(row.property);
        // An invalid QVariant means the object has no such property. Without this check, toString
        // would give an empty string and wrongly pass the rows that expect empty text.
        ASSERT_TRUE(value.isValid());
        // The row is decoded from UTF-8 before comparing, so the non-ASCII rows compare by
        // character rather than by byte.
        EXPECT_EQ(QString::fromUtf8(row.text), value.toString());
    }
}

// The copy-and-paste text keeps its escaped form in the property, and that escape shows on screen
// as one literal ampersand.
TEST_F(MainMenuFormTexts, DoubledAmpersandShowsOneAmpersand)
{
    // text() returns the stored string with both ampersands, not the form as it is drawn.
    EXPECT_EQ("Copy && Paste the link", form.free_reward_love_copy_and_paste->text());
    // Turning each && into & gives the drawn text, so the stored "Copy && Paste the link" is shown
    // as "Copy & Paste the link".
    const QString shown = form.free_reward_love_copy_and_paste->text().replace("&&", "&");
    EXPECT_EQ("Copy & Paste the link", shown);
    // A single '&' would have turned the space into a shortcut instead.
    EXPECT_TRUE(form.free_reward_love_copy_and_paste->shortcut().isEmpty());
}

// Shows which properties retranslateUi owns. It rewrites those on every call and discards values
// set at run time, while labels it never sets keep whatever they hold.
TEST_F(MainMenuFormTexts, RetranslatingPutsTheFormsWordsBackAndLeavesPlaceholdersAlone)
{
    // Each of these five writes moves a value away from what setupUi left. The first four hit
    // properties that kTexts lists; the fifth hits graph_usage_monthly, which kTexts does not
    // list.
    form.menu_planname->setText("Premium");
    form.login_status->setText("Wrong password");
    // The mask is set before the text, so the text goes in under the mask. Whatever the mask lets
    // through, both values now differ from the empty ones that retranslateUi writes back.
    form.email_edit->setInputMask("NNNN");
    form.email_edit->setText("someone@example.org");
    form.graph_usage_monthly->setText("2.0 GB");
    // Pairs a label with the text it must still show after retranslateUi.
    struct Row
    {
        QLabel* label;
        QString untouched;
    };
    // Expected values are written out rather than read back first, so a label that retranslateUi
    // rewrote fails here. graph_usage_monthly expects the 2.0 GB set above, which proves that a
    // text set at run time survives; the others expect the text they already held.
    const Row placeholders[] = {
        {form.graph_usage_graph, "W=328 H =175"},
        {form.paid_graph_adtracker_graph, "W=328 H =175"},
        {form.graph_usage_monthly, "2.0 GB"},
        {form.graph_usage_total, "0.0 GB"},
        {form.torrent_region_name, "${TORRENT REGION NAME}"},
        {form.torrent_public_ip, "${BV torrent point IP}"},
        {form.paid_graph_adtracker_today, "today's date"},
        {form.graph_usage_max_scale, "100 GB"},
    };

    // Second call that sets the texts, given the same root that setupUi used.
    form.retranslateUi(&window);

    // Back to the kTexts value; the Premium written above is gone.
    EXPECT_EQ("Loading...", form.menu_planname->text());
    // The status label's runtime message is discarded, and the empty text from kTexts returns.
    EXPECT_EQ("", form.login_status->text());
    // The mask and the text both return to empty, matching the two email_edit rows in kTexts.
    EXPECT_EQ("", form.email_edit->inputMask());
    EXPECT_EQ("", form.email_edit->text());
    // A failing label's object name is streamed into the message, so the row at fault can be
    // identified.
    for (const Row& row : placeholders)
        EXPECT_EQ(row.untouched, row.label->text()) << row.label->objectName().toStdString();
}

// A catalogue installed before retranslateUi must replace the texts it translates, while labels
// that retranslateUi never sets stay as they are.
TEST_F(MainMenuFormTexts, AnInstalledCatalogueReplacesTheTextsAtTheNextCall)
{
    // Local translator, removed from the application again before the test ends.
    QTranslator german;
    // Loaded from the Qt resource system, so the test binary must carry :/german.qm. ASSERT stops
    // the test if that file is missing or unreadable.
    ASSERT_TRUE(german.load(":/german.qm"));
    // The lookup uses the context bvUIMainMenu, the form's class name, so these are the entries
    // the test expects retranslateUi to pick up.
    const QString usage = german.translate("bvUIMainMenu", "Your usage");
    const QString title = german.translate("bvUIMainMenu", "Form");
    // QTranslator::translate returns an empty string when it has no entry. These checks guard
    // against a catalogue that lacks either source text.
    ASSERT_FALSE(usage.isEmpty());
    ASSERT_FALSE(title.isEmpty());
    // A real change is also required; a catalogue that maps a text to itself would let the later
    // EXPECTs pass without proving anything.
    ASSERT_NE("Your usage", usage);
    ASSERT_NE("Form", title);
    // Loading the catalogue alone changes nothing: the form still shows the source text until
    // retranslateUi runs with the translator installed.
    EXPECT_EQ("Your usage", form.free_usage->text());

    // QCoreApplication's translator list is shared by the whole process, so the install and the
    // removal bracket only this one call.
    QCoreApplication::installTranslator(&german);
    // Reads every text it owns anew, this time through the installed translator.
    form.retranslateUi(&window);
    // Removing the translator right after keeps later tests on source texts. Texts already set
    // stay translated, since nothing in this fixture applies the source texts again.
    QCoreApplication::removeTranslator(&german);

    // Compares against the strings read from the catalogue itself, so the test does not depend on
    // the wording inside german.qm.
    EXPECT_EQ(usage, form.free_usage->text());
    // The title is set on the root window, which shows that retranslateUi covers the window as
    // well as its children.
    EXPECT_EQ(title, window.windowTitle());
    // A label that kTexts does not list keeps its text even with a catalogue installed.
    EXPECT_EQ("W=328 H =175", form.graph_usage_graph->text());
}

}  // namespace
