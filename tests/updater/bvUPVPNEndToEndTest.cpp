#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest/QtTest>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "account/bvACCVPNAccount.h"
#include "application/commands/bvAPPRestoreStateCommand.h"
#include "components/core/bvAIAppInfo.h"
#include "components/ipc/bvIPCMessageClient.h"
#include "components/ipc/bvIPCResponder.h"
#include "components/update_framework/bvUPDatafile.h"
#include "tests/components/api/bvAPITestSupport.h"
#include "tests/daemon/bvDMNHelperProcess.h"
#include "tests/support/bvTestRequire.h"
#include "tests/support/bvTestTempDir.h"
#include "tests/support/bvTestWait.h"
#include "tests/ui/bvUIUpdateTestFace.h"
#include "tests/updater/bvUPVPNTestPackage.h"
#include "ui/bvUIUpdateController.h"
#include "vpn/bvVPNServiceInterface.h"

namespace fs = boost::filesystem;
using bvAPITest::ClientEnvironment;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;

namespace {

const int kWaitMs = 30000;

bool run(const std::string& command)
{
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

// Helper notifications, performed on the client's side: they reach the proxy.
class ClientResponder : public bvIPC::Responder
{
public:
    ClientResponder() : bvIPC::Responder(bvIPC::CommandSerializer(&bvAPP::save)) {}

private:
    void doReply(const std::string&) override {}
    void doReplyAll(const std::string&) override {}
};

// The client's road from an offered update to the installer the helper runs: a
// fake update API and package server on loopback TLS, the controller, and the
// built helper holding the public half of a key made here.
class UpdateEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BV_REQUIRE_ROOT("to run the helper");
        BV_REQUIRE(::access("/usr/bin/openssl", X_OK) == 0 && ::access("/usr/bin/systemd-socket-activate", X_OK) == 0
                       ? ""
                       : "needs /usr/bin/openssl and /usr/bin/systemd-socket-activate");
        bvAI::AppInfo::Default().overridePath(bvAI::kApplicationCachePath, cache.path());
        bvUP::Datafile::ApplicationCache() = bvUP::Datafile();
        fs::create_directories(data);
        ASSERT_TRUE(run("/usr/bin/openssl genpkey -algorithm ed25519 -out " + (dir / "trusted.key").native()));
        ASSERT_TRUE(run("/usr/bin/openssl genpkey -algorithm ed25519 -out " + (dir / "other.key").native()));
        ASSERT_TRUE(run("/usr/bin/openssl pkey -in " + (dir / "trusted.key").native() + " -pubout -out " +
                        (data / "update-key.pem").native()));
        options.dataFolder = data;
    }

    // "version <v>" and the Ed25519 signature over the statement binding the
    // installer's SHA-256 to that version, as the helper checks it.
    std::string signature(const std::string& installer, const std::string& version, const fs::path& key)
    {
        bvTest::writeFile(dir / "installer", installer);
        const fs::path digest = dir / "digest";
        EXPECT_TRUE(run("/usr/bin/sha256sum " + (dir / "installer").native() + " | cut -d' ' -f1 | tr -d '\\n' > " +
                        digest.native()));
        const fs::path statement = dir / "statement";
        bvTest::writeFile(statement,
                          "com.brevanto.update\nversion " + version + "\nsha256 " + bvTest::readFile(digest) + "\n");
        EXPECT_TRUE(run("/usr/bin/openssl pkeyutl -sign -rawin -inkey " + key.native() + " -in " +
                        statement.native() + " -out " + (dir / "signature").native()));
        EXPECT_TRUE(run("/usr/bin/od -An -v -tx1 " + (dir / "signature").native() + " | tr -d ' \\n' > " +
                        (dir / "signature.hex").native()));
        return "version " + version + "\nsignature " + bvTest::readFile(dir / "signature.hex") + "\n";
    }

    // Offers 3.9.666 with a package whose installer copies its parameter file
    // to the marker, signed with `key`.
    void offerPackage(const fs::path& key)
    {
        bvUPVPNTest::Package package;
        const std::string installer = "#!/bin/sh\ncp \"$1\" " + marker.native() + "\n";
        package.files["installer/BVUpdInstaller"] = installer;
        package.files["installer/BVUpdInstaller.sig"] = signature(installer, "3.9.666", key);
        const std::string zip = package.zip();
        bvTest::HttpReply reply;
        reply.body = zip;
        packages.setReply("/brevanto-3.9.666.zip", reply);
        api.setReply("/v2/update", MockWebApi::success(R"({"url":")" + packages.url("/brevanto-3.9.666.zip") +
                                                       R"(","new_version":"3.9.666","hash_function":"sha1",)"
                                                       R"("hash_value":")" + bvUPVPNTest::sha1Hex(zip) +
                                                       R"(","file_size":)" + std::to_string(zip.size()) +
                                                       R"(,"file_format":"zip","priority":"normal"})"));
    }

    // What the application does once the update is unpacked: the parameter file
    // for a free monitor port, then the helper asked to run the installer.
    // Answers "started" or "error" as the helper reports it.
    std::string handOver(bvUI::UpdateController& controller, bvFS::Path& parameters)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const int port = probe.serverPort();
        probe.close();
        EXPECT_TRUE(controller.saveInstallerConfigFile(parameters, port));

        bvDMNTest::HelperProcess helper(tree, options);
        EXPECT_TRUE(bvTest::waitUntil([&] { return fs::exists(tree.socket); }, 10000));
        bvIPCTest::IoThread io;
        bvIPCTest::EventQueue<std::string> outcome;
        std::unique_ptr<bvIPC::MessageClient> client;
        std::unique_ptr<bvVPN::ServiceInterface> service;
        io.call([&] {
            client = std::make_unique<bvIPC::MessageClient>(io.io());
            service = std::make_unique<bvVPN::ServiceInterface>(*client, bvIPC::CommandSerializer(&bvAPP::save));
            service->sigUpdateStarted().connect([&] { outcome.push("started"); });
            service->sigUpdateError().connect([&] { outcome.push("error"); });
            client->sigMessageReceived().connect([&](const std::string& body) {
                std::istringstream in(body);
                boost::shared_ptr<bvIPC::Command> command;
                if (!bvAPP::restore(command, in) || !command)
                    return;
                ClientResponder responder;
                responder.interfaces().addInterface(service.get());
                command->perform(responder);
            });
            client->sigConnected().connect([&] {
                service->performUpdate(unpackFolder / "update" / "installer" / "BVUpdInstaller", parameters);
            });
            client->connectLocal(tree.socket.string());
        });
        const boost::optional<std::string> popped = outcome.pop(std::chrono::milliseconds(kWaitMs));
        const std::string answer = popped ? *popped : "none";
        EXPECT_NE("none", answer) << helper.log();
        if (answer == "error")
            EXPECT_EQ(-1, helper.waitExit(0)) << "a refused update leaves the helper running";
        else
            EXPECT_EQ(0, helper.waitExit(20000)) << helper.log();
        io.call([&] {
            service.reset();
            client.reset();
        });
        return answer;
    }

    bvTest::TempDir dir{"bvup-e2e"};
    bvTest::TempDir cache{"bvup-e2e-cache"};
    fs::path data = dir / "data";
    fs::path marker = dir / "ran";
    fs::path unpackFolder = cache / "updater";
    bvDMNTest::HelperTree tree{dir / "helper"};
    bvDMNTest::HelperProcess::Options options;
    MockWebApi api{&ClientEnvironment::authority()};
    ScopedAPIHost host{api.host()};
    bvTest::HttpsServer packages{[] {
        bvTest::HttpsServer::Options serverOptions;
        serverOptions.authority = &ClientEnvironment::authority();
        return serverOptions;
    }()};
    bvUITest::UpdateFace face;
};

TEST_F(UpdateEndToEnd, ASignedPackageIsDownloadedUnpackedVerifiedAndItsInstallerRun)
{
    offerPackage(dir / "trusted.key");
    bvUI::UpdateController controller(&face.account, &face.cards, &face.icon, &face.menu, &face.banner);
    QSignalSpy ready(&controller, &bvUI::UpdateController::updateReady);
    QSignalSpy started(&controller, &bvUI::UpdateController::updateStarted);
    QSignalSpy errors(&controller, &bvUI::UpdateController::updateError);

    controller.performUpdateCheck();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready.count() == 1; }, kWaitMs));
    EXPECT_TRUE(controller.isUpdateDownloaded());
    controller.applyUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() + errors.count() > 0; }, kWaitMs));
    ASSERT_EQ(1, started.count());
    EXPECT_TRUE(fs::is_regular_file(unpackFolder / "update" / "installer" / "BVUpdInstaller"));

    bvFS::Path parameters;
    EXPECT_EQ("started", handOver(controller, parameters));
    ASSERT_TRUE(bvTest::waitUntil([&] { return fs::exists(marker); }, kWaitMs));
    ASSERT_TRUE(bvTest::waitUntil([&] { return bvTest::readFile(marker) == bvTest::readFile(parameters); }, 5000));
    const std::string ipa = bvUPVPNTest::gunzip(marker);
    const std::string package = "kInstallParameterUpdatePackage|" + (unpackFolder / "update").string() + "\n";
    EXPECT_NE(std::string::npos, ipa.find(package));
    EXPECT_NE(std::string::npos, ipa.find("kInstallParameterPortList|"));
}

TEST_F(UpdateEndToEnd, APackageSignedWithAnotherKeyIsRefusedByTheHelper)
{
    offerPackage(dir / "other.key");
    bvUI::UpdateController controller(&face.account, &face.cards, &face.icon, &face.menu, &face.banner);
    QSignalSpy ready(&controller, &bvUI::UpdateController::updateReady);
    QSignalSpy started(&controller, &bvUI::UpdateController::updateStarted);

    controller.performUpdateCheck();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready.count() == 1; }, kWaitMs));
    controller.applyUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() == 1; }, kWaitMs)) << "the package itself is sound";

    bvFS::Path parameters;
    EXPECT_EQ("error", handOver(controller, parameters));
    QTest::qWait(300);
    EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
