// Builds the client's application object in this process's environment, then a
// network access manager as the web pages have, and prints the period of Qt's
// bearer poll that the manager sets going: "bearerPoll=<ms>", or "bearerPoll=none"
// when no poll timer came within 10 s.
#include <iostream>

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QThread>
#include <QTimer>

#include "components/core/thread/bvCORProgramEnd.h"
#include "ui/app/bvUIApplication.h"
#include "ui/app/bvUIResources.h"

// Qt's own accessor of the bearer's shared state, exported by QtNetwork; the
// state is a QObject that owns the poll timer.
QT_BEGIN_NAMESPACE
class QNetworkConfigurationManagerPrivate;
QNetworkConfigurationManagerPrivate* qNetworkConfigurationManagerPrivate();
QT_END_NAMESPACE

namespace {

// The poll timer's interval, read in the thread the bearer state lives in; -1
// while there is none yet.
int pollInterval(QObject* bearer)
{
    int interval = -1;
    const auto read = [&] {
        if (const QTimer* timer = bearer->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            interval = timer->interval();
    };
    if (bearer->thread() == QThread::currentThread())
        read();
    else
        QMetaObject::invokeMethod(bearer, read, Qt::BlockingQueuedConnection);
    return interval;
}

}  // namespace

static int runProgram(int argc, char** argv)
{
    bvUI::initResources();
    bvUI::Application app(argc, argv);
    QNetworkAccessManager manager;
    auto* bearer = reinterpret_cast<QObject*>(qNetworkConfigurationManagerPrivate());
    if (!bearer || qstrcmp(bearer->metaObject()->className(), "QNetworkConfigurationManagerPrivate") != 0) {
        std::cout << "bearerPoll=unknown" << std::endl;
        return 1;
    }
    QElapsedTimer waited;
    waited.start();
    int interval = pollInterval(bearer);
    while (interval < 0 && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
        interval = pollInterval(bearer);
    }
    if (interval < 0)
        std::cout << "bearerPoll=none" << std::endl;
    else
        std::cout << "bearerPoll=" << interval << std::endl;
    return 0;
}

// The worker pool's tasks end before the static objects, logging first, go.
int main(int argc, char** argv)
{
    return bvCOR::finishBeforeExit(runProgram(argc, argv));
}
