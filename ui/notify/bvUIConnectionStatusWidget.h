#pragma once

#include <QRect>
#include <QWidget>

class QMovie;

namespace Ui {
class ConnectionStatusWidget;
}

namespace bvUI {

// The floating window's panel: a status line, one big button, a loading bar and a
// close button, with one look per connection state.
class ConnectionStatusWidget : public QWidget
{
    Q_OBJECT
public:
    enum State { Connected = 0, Disconnecting = 1, Disconnected = 2, Connecting = 3, Cancelling = 4 };

    explicit ConnectionStatusWidget(QWidget* parent = nullptr);
    ~ConnectionStatusWidget() override;

    void setState(int state);
    int state() const { return m_state; }
    QMovie* loadingBar() const { return m_movie; }

signals:
    void buttonClicked();
    void closeClicked();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onCloseClicked();
    void onButtonClicked();

private:
    // The background picture is decoded once the panel shows, not for each state
    // a hidden panel passes through.
    void setBackground(const QString& path);
    void applyBackground();
    void showLoadingBar(bool running);

    void fitStatusText();
    static QString statusText(int state);

    Ui::ConnectionStatusWidget* m_ui;
    // The status line's designed look and place, before any fitting.
    QString m_statusSheet;
    QRect m_statusGeometry;
    int m_state = Disconnected;
    QMovie* m_movie;
    QString m_background;  // the state's picture, applied while shown
};

}  // namespace bvUI
