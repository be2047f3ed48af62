#pragma once

#include <sys/types.h>

#include <QObject>
#include <QTimer>

namespace bvUI {

// Whether the installer told the update monitor this client started to start
// the new program. The monitor listens on the port handed to it until it is
// told; a told monitor lets go of that socket and waits for this client to
// end. When two members take an update at once, the helper runs one installer,
// which tells only the monitor it was started for: the other member's monitor
// keeps listening, and its client must start the new program itself. Lives on
// the GUI thread.
class UpdateMonitorWatch : public QObject
{
    Q_OBJECT
public:
    // How often the monitor is looked at.
    static constexpr int kLookMs = 250;
    // The installer tells the monitor right after it put the new program in
    // place; a monitor still listening this long after is not going to be told.
    static constexpr int kToldLimitMs = 10000;

    explicit UpdateMonitorWatch(QObject* parent = nullptr);

    // Watches the monitor process `monitor`, this client's child, which was
    // handed the listening socket of inode `socket`.
    void watch(pid_t monitor, ino_t socket);
    // The new program is in place: the monitor gets kToldLimitMs to be told.
    void programInPlace();
    void stop();
    bool watching() const { return m_monitor > 0; }

signals:
    // The monitor let go of its socket and still runs: it starts the new program.
    void told();
    // The monitor ended, or was not told in time: nobody starts the new program.
    void notTold();

private:
    void look();
    void decide(bool wasTold);

    pid_t m_monitor = 0;
    ino_t m_socket = 0;
    // A monitor that closes its socket on its way out is not a told one: the
    // release must still hold, with the monitor alive, at the next look.
    bool m_releaseSeen = false;
    QTimer* m_looks;
    QTimer* m_toldLimit;
};

}  // namespace bvUI
