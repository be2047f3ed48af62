// The main window's map view and the upgrade tab that covers it.
#include <QStackedWidget>

#include "ui/mainwindow/bvUILightMaps.h"
#include "ui/mainwindow/bvUIMainMenu.h"
#include "ui/mainwindow/bvUIMainMenuStyles.h"
#include "ui_bvUIMainMenu.h"

namespace bvUI {

void MainMenu::showMap(bool show)
{
    if (show) {
        // Only the stack of the plan page on screen counts as visible.
        if (ui->paid_stackedWidget->isVisible()) {
            mapView->setParent(ui->paid_map_page);
            ui->paid_stackedWidget->setCurrentWidget(ui->paid_map_page);
        } else if (ui->free_stackedWidget->isVisible()) {
            mapView->setParent(ui->free_map_page);
            ui->free_stackedWidget->setCurrentWidget(ui->free_map_page);
        }
    }
    mapView->setVisible(show);
    ui->map_overlay_page->setVisible(show);
    ui->in_app_notification->setVisible(show);
}

void MainMenu::on_free_upgrade_clicked()
{
    mapView->hide();
    ui->map_overlay_page->hide();
    ui->in_app_notification->hide();
    ui->free_upgrade->setStyleSheet(kSelectedTabStyle);
    for (QWidget* tab : {static_cast<QWidget*>(ui->free_home), ui->free_plans, static_cast<QWidget*>(ui->free_rewards),
                         static_cast<QWidget*>(ui->free_usage)})
        tab->setStyleSheet(kTabStyle);
    ui->free_stackedWidget->setCurrentWidget(ui->free_upgrade_page);
}

}  // namespace bvUI
