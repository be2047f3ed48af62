// Binding by name: a window with one slot per object and signal that the form
// offers gets each slot called exactly once when that object emits that signal.
#include <functional>
#include <map>
#include <string>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui_bvUIMainMenu.h"

namespace {

// The slots follow Qt's on_<object>_<signal> naming, so the uic-generated setupUi connects each
// one through connectSlotsByName to the form's object of that name; every slot only counts its own
// calls.
class SlotRecorder : public QWidget
{
    Q_OBJECT
public:
    // Call counts keyed by slot name; a slot never called has no entry, so the map's size is the
    // number of distinct slots that ran.
    std::map<std::string, int> calls;
    // The item handed to the item-clicked slot; the list widget owns it.
    QListWidgetItem* lastItem = nullptr;
    // The text handed to whichever textChanged slot ran last.
    QString lastText;

public slots:
    void on_thirdparty_pushbutton_clicked() { record("on_thirdparty_pushbutton_clicked"); }
    void on_closeButton_clicked() { record("on_closeButton_clicked"); }
    void on_free_home_clicked() { record("on_free_home_clicked"); }
    void on_paid_home_clicked() { record("on_paid_home_clicked"); }
    void on_bandwidth_wait_btn_clicked() { record("on_bandwidth_wait_btn_clicked"); }
    void on_bandwidth_upgrade_btn_clicked() { record("on_bandwidth_upgrade_btn_clicked"); }
    void on_signup_btn_clicked() { record("on_signup_btn_clicked"); }
    void on_forgot_btn_clicked() { record("on_forgot_btn_clicked"); }
    void on_free_upgrade_clicked() { record("on_free_upgrade_clicked"); }
    void on_free_rewards_clicked() { record("on_free_rewards_clicked"); }
    void on_free_usage_clicked() { record("on_free_usage_clicked"); }
    void on_paid_adtracker_clicked() { record("on_paid_adtracker_clicked"); }
    void on_upgrade_btn_clicked() { record("on_upgrade_btn_clicked"); }
    void on_over_bandwidth_upgrade_btn_clicked() { record("on_over_bandwidth_upgrade_btn_clicked"); }
    // The slot takes the item so that its signature matches itemClicked(QListWidgetItem*), which
    // connectSlotsByName needs before it will connect the slot.
    void on_free_reward_list_itemClicked(QListWidgetItem* item) { record("on_free_reward_list_itemClicked", item); }
    void on_free_reward_email_resend_clicked() { record("on_free_reward_email_resend_clicked"); }
    void on_free_reward_email_update_email_clicked() { record("on_free_reward_email_update_email_clicked"); }
    void on_free_reward_twitter_follow_clicked() { record("on_free_reward_twitter_follow_clicked"); }
    void on_register_terms_btn_clicked() { record("on_register_terms_btn_clicked"); }
    void on_map_page_adtracker_upgrade_clicked() { record("on_map_page_adtracker_upgrade_clicked"); }
    void on_free_reward_add_device_v3_email_clicked() { record("on_free_reward_add_device_v3_email_clicked"); }
    void on_free_reward_add_device_v3_sms_clicked() { record("on_free_reward_add_device_v3_sms_clicked"); }
    void on_free_reward_add_device_v3_update_clicked() { record("on_free_reward_add_device_v3_update_clicked"); }
    // The new text arrives with the signal; typing "5" into the empty field delivers "5".
    void on_free_reward_send_sms_phone_textChanged(const QString& text) { record("on_free_reward_send_sms_phone_textChanged", text); }
    void on_free_reward_send_sms_send_clicked() { record("on_free_reward_send_sms_send_clicked"); }
    void on_free_reward_send_sms_phone_returnPressed() { record("on_free_reward_send_sms_phone_returnPressed"); }
    void on_free_reward_update_email_address_textChanged(const QString& text) { record("on_free_reward_update_email_address_textChanged", text); }
    void on_free_reward_update_email_ok_clicked() { record("on_free_reward_update_email_ok_clicked"); }
    void on_free_reward_update_email_address_returnPressed() { record("on_free_reward_update_email_address_returnPressed"); }
    void on_free_reward_update_email_confirm_submit_clicked() { record("on_free_reward_update_email_confirm_submit_clicked"); }
    void on_free_reward_update_email_return_clicked() { record("on_free_reward_update_email_return_clicked"); }
    void on_free_reward_love_facebook_clicked() { record("on_free_reward_love_facebook_clicked"); }
    void on_free_reward_love_twitter_clicked() { record("on_free_reward_love_twitter_clicked"); }
    void on_free_reward_love_email_clicked() { record("on_free_reward_love_email_clicked"); }
    void on_free_reward_love_copy_and_paste_clicked() { record("on_free_reward_love_copy_and_paste_clicked"); }
    void on_free_reward_share_facebook_return_clicked() { record("on_free_reward_share_facebook_return_clicked"); }
    void on_free_reward_share_facebook_post_clicked() { record("on_free_reward_share_facebook_post_clicked"); }
    void on_free_reward_add_device_v3_resend_clicked() { record("on_free_reward_add_device_v3_resend_clicked"); }
    void on_ostrel_over_bandwidth_upgrade_btn_clicked() { record("on_ostrel_over_bandwidth_upgrade_btn_clicked"); }
    void on_ostrel_over_bandwidth_earn_free_data_btn_clicked() { record("on_ostrel_over_bandwidth_earn_free_data_btn_clicked"); }

private:
    // Slots without arguments only count.
    void record(const char* slot) { ++calls[slot]; }
    // Counts and also keeps the clicked item for the check at the end of the test.
    void record(const char* slot, QListWidgetItem* item)
    {
        ++calls[slot];
        lastItem = item;
    }
    // Counts and also keeps the text, which the test expects to be "5".
    void record(const char* slot, const QString& text)
    {
        ++calls[slot];
        lastText = text;
    }
};

// click() emits pressed, released and clicked on a button, so only the clicked slot should be
// counted.
void click(QWidget* widget) { qobject_cast<QAbstractButton*>(widget)->click(); }
// One typed character makes the line edit emit textChanged once, with "5" when the field starts
// empty.
void typeText(QWidget* widget) { QTest::keyClicks(widget, "5"); }
// Return on a line edit emits returnPressed; the text does not change, so its textChanged slot
// must not run a second time.
void pressReturn(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }
// The list starts empty, so an item is added first and then clicked at the centre of its rectangle
// on the viewport, where an item view receives its mouse events.
void clickItem(QWidget* widget)
{
    auto* list = qobject_cast<QListWidget*>(widget);
    auto* item = new QListWidgetItem("a reward", list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

// Each row shows the page holding the object, fires one signal and expects exactly one more call,
// of exactly that slot, and no other change.
TEST(MainMenuFormBinding, EachSlotRunsOnceForItsObjectsSignal)
{
    struct Row
    {
        const char* object;
        // Fires the row's signal on the widget found by the object name.
        std::function<void(QWidget*)> trigger;
        const char* slot;
    };
    const Row rows[] = {
        {"thirdparty_pushbutton", click, "on_thirdparty_pushbutton_clicked"},
        {"closeButton", click, "on_closeButton_clicked"},
        {"free_home", click, "on_free_home_clicked"},
        {"paid_home", click, "on_paid_home_clicked"},
        {"bandwidth_wait_btn", click, "on_bandwidth_wait_btn_clicked"},
        {"bandwidth_upgrade_btn", click, "on_bandwidth_upgrade_btn_clicked"},
        {"signup_btn", click, "on_signup_btn_clicked"},
        {"forgot_btn", click, "on_forgot_btn_clicked"},
        {"free_upgrade", click, "on_free_upgrade_clicked"},
        {"free_rewards", click, "on_free_rewards_clicked"},
        {"free_usage", click, "on_free_usage_clicked"},
        {"paid_adtracker", click, "on_paid_adtracker_clicked"},
        {"upgrade_btn", click, "on_upgrade_btn_clicked"},
        {"over_bandwidth_upgrade_btn", click, "on_over_bandwidth_upgrade_btn_clicked"},
        {"free_reward_list", clickItem, "on_free_reward_list_itemClicked"},
        {"free_reward_email_resend", click, "on_free_reward_email_resend_clicked"},
        {"free_reward_email_update_email", click, "on_free_reward_email_update_email_clicked"},
        {"free_reward_twitter_follow", click, "on_free_reward_twitter_follow_clicked"},
        {"register_terms_btn", click, "on_register_terms_btn_clicked"},
        {"map_page_adtracker_upgrade", click, "on_map_page_adtracker_upgrade_clicked"},
        {"free_reward_add_device_v3_email", click, "on_free_reward_add_device_v3_email_clicked"},
        {"free_reward_add_device_v3_sms", click, "on_free_reward_add_device_v3_sms_clicked"},
        {"free_reward_add_device_v3_update", click, "on_free_reward_add_device_v3_update_clicked"},
        {"free_reward_send_sms_phone", typeText, "on_free_reward_send_sms_phone_textChanged"},
        {"free_reward_send_sms_send", click, "on_free_reward_send_sms_send_clicked"},
        {"free_reward_send_sms_phone", pressReturn, "on_free_reward_send_sms_phone_returnPressed"},
        {"free_reward_update_email_address", typeText, "on_free_reward_update_email_address_textChanged"},
        {"free_reward_update_email_ok", click, "on_free_reward_update_email_ok_clicked"},
        {"free_reward_update_email_address", pressReturn, "on_free_reward_update_email_address_returnPressed"},
        {"free_reward_update_email_confirm_submit", click, "on_free_reward_update_email_confirm_submit_clicked"},
        {"free_reward_update_email_return", click, "on_free_reward_update_email_return_clicked"},
        {"free_reward_love_facebook", click, "on_free_reward_love_facebook_clicked"},
        {"free_reward_love_twitter", click, "on_free_reward_love_twitter_clicked"},
        {"free_reward_love_email", click, "on_free_reward_love_email_clicked"},
        {"free_reward_love_copy_and_paste", click, "on_free_reward_love_copy_and_paste_clicked"},
        {"free_reward_share_facebook_return", click, "on_free_reward_share_facebook_return_clicked"},
        {"free_reward_share_facebook_post", click, "on_free_reward_share_facebook_post_clicked"},
        {"free_reward_add_device_v3_resend", click, "on_free_reward_add_device_v3_resend_clicked"},
        {"ostrel_over_bandwidth_upgrade_btn", click, "on_ostrel_over_bandwidth_upgrade_btn_clicked"},
        {"ostrel_over_bandwidth_earn_free_data_btn", click, "on_ostrel_over_bandwidth_earn_free_data_btn_clicked"},
    };
    SlotRecorder window;
    // setupUi builds the form's children on the recorder and connects its slots by name, so the
    // window must be the recorder itself.
    Ui::bvUIMainMenu form;
    form.setupUi(&window);
    // Key and mouse events in QTest reach only a widget that is shown and exposed, hence the wait
    // before any row runs.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.slot);
        // findChild searches by objectName at any depth; a name the form lacks fails the row here.
        auto* widget = window.findChild<QWidget*>(row.object);
        ASSERT_TRUE(widget);
        // Keys and clicks reach only what is shown: bring the widget's pages forward.
        for (QWidget* page = widget; page->parentWidget(); page = page->parentWidget()) {
            if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
                stack->setCurrentWidget(page);
        }
        // Comparing whole maps catches a slot run twice, or another slot run by the same trigger.
        const std::map<std::string, int> before = window.calls;
        row.trigger(widget);
        std::map<std::string, int> expected = before;
        ++expected[row.slot];
        EXPECT_EQ(expected, window.calls);
    }
    // Each of the 40 rows names a different slot, though two objects appear twice with different
    // signals, so after every row has run once the map holds exactly one entry per row.
    EXPECT_EQ(std::size(rows), window.calls.size());
    // The item slot was handed the item that clickItem created.
    EXPECT_EQ("a reward", window.lastItem ? window.lastItem->text() : QString());
    // Both textChanged rows type "5" into an empty field, so whichever ran last left "5".
    EXPECT_EQ("5", window.lastText);
}

}  // namespace

#include "bvUIMainMenuBindingTest.moc"
