// The client's application object and Qt's bearer poll: a web page's network
// access manager must not set Qt re-reading every interface every few seconds
// while the client sits idle.
#include <cstdlib>
#include <string>

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "tests/support/bvTestTempDir.h"

namespace {

// What the probe prints after "bearerPoll=", run with the client's folders in a
// folder of the test and `pollSetting` as the user's QT_BEARER_POLL_TIMEOUT
// (unset when empty).
std::string bearerPollInProbe(const std::string& pollSetting)
{
    bvTest::TempDir home("bvbearerpoll");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_BEARER_POLL_TIMEOUT");
    if (!pollSetting.empty())
        environment.insert("QT_BEARER_POLL_TIMEOUT", QString::fromStdString(pollSetting));
    const QString folder = QString::fromStdString(home.path().string());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", folder);
    environment.insert("XDG_CONFIG_HOME", folder + "/config");
    environment.insert("XDG_CACHE_HOME", folder + "/cache");
    environment.insert("XDG_DATA_HOME", folder + "/data");
    environment.insert("XDG_RUNTIME_DIR", folder);
    environment.insert("BREVANTO_CLIENT_LOCK_DIR", folder + "/lock");
    environment.insert("BREVANTO_CLIENT_HELPER_SOCKET", folder + "/helper.socket");
    environment.insert("BREVANTO_CLIENT_INSTALL_ROOT", folder + "/root");
    environment.insert("BV_API_HOST", "127.0.0.1:9");

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(BV_BEARER_POLL_PROBE, QStringList());
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished(5000);
        return "<no end>";
    }
    const std::string output = probe.readAllStandardOutput().toStdString();
    const size_t at = output.find("bearerPoll=");
    if (at == std::string::npos)
        return "<no answer: " + output + ">";
    return output.substr(at + 11, output.find('\n', at) - at - 11);
}

TEST(ApplicationBearerPoll, IsPutOffForAtLeastADayUnlessTheUserChoseAPeriod)
{
    struct Row
    {
        const char* setting;  // the user's QT_BEARER_POLL_TIMEOUT, "" for none
        long long atLeastMs;
        long long atMostMs;
    };
    const Row rows[] = {
        {"", 24LL * 3600 * 1000, 0x7fffffffLL},
        {"5000", 5000, 5000},
    };
    for (const Row& row : rows) {
        const std::string answer = bearerPollInProbe(row.setting);
        SCOPED_TRACE(std::string("setting [") + row.setting + "], probe answered " + answer);
        char* end = nullptr;
        const long long interval = std::strtoll(answer.c_str(), &end, 10);
        ASSERT_TRUE(!answer.empty() && *end == '\0');
        EXPECT_GE(interval, row.atLeastMs);
        EXPECT_LE(interval, row.atMostMs);
    }
}

}  // namespace
