// The main window's page slots whose work comes with the plan, reward, device and
// sharing pages; they are declared and bound now so that the form and the
// application connect to them.
#include "ui/bvUIMainMenu.h"

namespace bvUI {

void MainMenu::on_free_home_clicked() {}
void MainMenu::on_paid_home_clicked() {}
void MainMenu::updateUsageGraph() {}
void MainMenu::updateAdTrackerGraphCall() {}
void MainMenu::updateRewards() {}
// The flag is ignored, so turning the warning on and turning it off both leave the window as it
// is.
void MainMenu::bandwidthWarning(bool) {}
void MainMenu::on_bandwidth_wait_btn_clicked() {}
void MainMenu::on_bandwidth_upgrade_btn_clicked() {}
void MainMenu::on_free_rewards_clicked() {}
void MainMenu::on_free_usage_clicked() {}
void MainMenu::on_paid_adtracker_clicked() {}
void MainMenu::on_upgrade_btn_clicked() {}
void MainMenu::on_over_bandwidth_upgrade_btn_clicked() {}
void MainMenu::on_free_reward_list_itemClicked(QListWidgetItem*) {}
void MainMenu::on_free_reward_email_resend_clicked() {}
void MainMenu::on_free_reward_email_update_email_clicked() {}
void MainMenu::on_free_reward_twitter_follow_clicked() {}
void MainMenu::on_free_reward_facebook_like_clicked() {}
// The index is ignored, so every generic reward button gets the same empty reaction.
void MainMenu::on_free_reward_generic_clicked(int) {}
void MainMenu::on_map_page_adtracker_upgrade_clicked() {}
void MainMenu::on_free_reward_add_device_v3_email_clicked() {}
void MainMenu::on_free_reward_add_device_v3_sms_clicked() {}
void MainMenu::on_free_reward_add_device_v3_update_clicked() {}
// Edits to the phone field are not checked here, and no state is stored between calls.
void MainMenu::on_free_reward_send_sms_phone_textChanged(QString) {}
void MainMenu::on_free_reward_send_sms_send_clicked() {}
void MainMenu::on_free_reward_send_sms_phone_returnPressed() {}
void MainMenu::on_free_reward_update_email_address_textChanged(QString) {}
void MainMenu::on_free_reward_update_email_ok_clicked() {}
void MainMenu::on_free_reward_update_email_address_returnPressed() {}
void MainMenu::on_free_reward_update_email_confirm_submit_clicked() {}
void MainMenu::on_free_reward_update_email_return_clicked() {}
void MainMenu::on_free_rewards_add_device_v3() {}
void MainMenu::on_free_rewards_update_email() {}
void MainMenu::on_free_reward_love_facebook_clicked() {}
void MainMenu::on_free_reward_love_twitter_clicked() {}
void MainMenu::on_free_reward_love_email_clicked() {}
void MainMenu::on_free_reward_love_copy_and_paste_clicked() {}
void MainMenu::on_free_reward_share_facebook_return_clicked() {}
void MainMenu::on_free_reward_share_facebook_post_clicked() {}
void MainMenu::on_free_reward_add_device_v3_resend_clicked() {}
void MainMenu::on_ostrel_over_bandwidth_upgrade_btn_clicked() {}
void MainMenu::on_ostrel_over_bandwidth_earn_free_data_btn_clicked() {}
// A timer connected here may fire any number of times without any effect.
void MainMenu::timerDone() {}
void MainMenu::resetEmailButton() {}
// The string argument is dropped and nothing is kept.
void MainMenu::facebookAuthenticated(QString) {}

}  // namespace bvUI
