#include <unistd.h>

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
#include "tests/ui/update/bvUIUpdateTestFace.h"
#include "tests/components/update_package/bvPKGTestPackage.h"
#include "tests/updater/bvUPVPNTestPackage.h"
#include "ui/update/bvUIUpdateController.h"
#include "vpn/bvVPNServiceInterface.h"
#include "vpn/bvVPNUpdateInstaller.h"

namespace fs = boost::filesystem;
using bvAPITest::ClientEnvironment;
using bvAPITest::ScopedAPIHost;
using bvTest::MockWebApi;

namespace {

const int kWaitMs = 30000;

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
        BV_REQUIRE(::access("/usr/bin/systemd-socket-activate", X_OK) == 0 ? ""
                                                                           : "needs /usr/bin/systemd-socket-activate");
        bvAI::AppInfo::Default().overridePath(bvAI::kApplicationCachePath, cache.path());
        bvAI::AppInfo::Default().overridePath(bvAI::kApplicationResourcePath, resources.path());
        bvUP::Datafile::ApplicationCache() = bvUP::Datafile();
        fs::create_directories(data);
        // The client ships the key's public half, the helper has it in its data.
        bvUPVPNTest::writePackageKey(resources / "update-key.pem");
        bvUPVPNTest::writePackageKey(data / "update-key.pem");
        options.dataFolder = data;
    }

    // A package whose installer copies its parameter file to the marker.
    // With `hold`, its installer runs on until that file exists (30 s at most,
    // should the test fail first).
    bvUPVPNTest::Package package(const fs::path& hold = fs::path()) const
    {
        bvUPVPNTest::Package p;
        p.files["installer/BVUpdInstaller"] = "#!/bin/sh\ncp \"$1\" " + marker.native() + "\n";
        if (!hold.empty())
            p.files["installer/BVUpdInstaller"] +=
                "for i in $(seq 600); do [ -e " + hold.native() + " ] && break; sleep 0.05; done\n";
        return p;
    }

    // Offers 3.9.700 with the package.
    void offerPackage(const bvUPVPNTest::Package& p)
    {
        const std::string zip = p.zip();
        bvTest::HttpReply reply;
        reply.body = zip;
        packages.setReply("/brevanto-3.9.700.zip", reply);
        api.setReply("/v2/update", MockWebApi::success(R"({"url":")" + packages.url("/brevanto-3.9.700.zip") +
                                                       R"(","new_version":"3.9.700","hash_function":"sha1",)"
                                                       R"("hash_value":")" + bvUPVPNTest::sha1Hex(zip) +
                                                       R"(","file_size":)" + std::to_string(zip.size()) +
                                                       R"(,"file_format":"zip","priority":"normal"})"));
    }

    // Checks, downloads and unpacks as the application does: "unpacked" or "refused".
    std::string checkAndUnpack(bvUI::UpdateController& controller)
    {
        QSignalSpy ready(&controller, &bvUI::UpdateController::updateReady);
        QSignalSpy started(&controller, &bvUI::UpdateController::updateStarted);
        QSignalSpy errors(&controller, &bvUI::UpdateController::updateError);
        controller.performUpdateCheck();
        if (!QTest::qWaitFor([&] { return ready.count() == 1; }, kWaitMs)) return "no download";
        controller.applyUpdate();
        if (!QTest::qWaitFor([&] { return started.count() + errors.count() > 0; }, kWaitMs)) return "no outcome";
        return started.count() == 1 ? "unpacked" : "refused";
    }

    // What the application does once the update is unpacked: the parameter file
    // for a free monitor port, then the helper asked to run the installer.
    // Answers "started" or "error" as the helper reports it.
    std::string handOver(bvUI::UpdateController& controller, bvFS::Path& parameters)
    {
        // The monitor's port: the helper passes on only a loopback port the
        // asking user's own program listens on.
        QTcpServer monitor;
        monitor.listen(QHostAddress::LocalHost, 0);
        const int port = monitor.serverPort();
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
                service->performUpdate(unpackFolder / "update" / "installer" / "BVUpdInstaller", parameters, port);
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
    bvTest::TempDir resources{"bvup-e2e-resources"};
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

TEST_F(UpdateEndToEnd, ASignedPackageIsUnpackedCheckedByTheHelperAndItsInstallerRunOnceAtATime)
{
    const fs::path release = dir / "release";
    offerPackage(package(release));
    bvUI::UpdateController controller(&face.account, &face.cards, &face.icon, &face.menu, &face.banner);
    ASSERT_EQ("unpacked", checkAndUnpack(controller));
    EXPECT_TRUE(fs::is_regular_file(unpackFolder / "update" / "installer" / "BVUpdInstaller"));

    bvFS::Path parameters;
    EXPECT_EQ("started", handOver(controller, parameters));
    ASSERT_TRUE(bvTest::waitUntil([&] { return !bvTest::readFile(marker).empty(); }, kWaitMs));
    // The installer got the helper's parameters, naming the helper's staged copy.
    const fs::path staged = tree.cache / "update" / "package";
    const std::string ipa = bvUPVPNTest::gunzip(marker);
    EXPECT_NE(std::string::npos, ipa.find("kInstallParameterUpdatePackage|" + staged.string() + "\n")) << ipa;
    EXPECT_NE(std::string::npos, ipa.find("kInstallParameterNewVersion|3.9.700\n")) << ipa;
    EXPECT_NE(std::string::npos, ipa.find("kInstallParameterPortList|")) << ipa;

    // The same package handed over again while its installer runs is a replay.
    fs::remove(marker);
    EXPECT_EQ("error", handOver(controller, parameters));
    QTest::qWait(300);
    EXPECT_FALSE(fs::exists(marker));

    // Once that installer has ended without installing it (the helper is still
    // older), it is not run again in the boot it ran in: each start ends the
    // helper for every member. (A later boot may: UpdateInstallerTest.)
    bvTest::writeFile(release, "");
    ASSERT_TRUE(bvTest::waitUntil([&] { return !bvVPN::UpdateInstaller::installerRuns(tree.cache / "update"); },
                                  kWaitMs));
    EXPECT_EQ("error", handOver(controller, parameters));
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(UpdateEndToEnd, APackageChangedInAnyOneFileIsRefusedByTheClientAndByTheHelper)
{
    const bvUPVPNTest::Package original = package();
    const std::string signedManifest = original.manifestText();
    const std::vector<std::string> names = {"installer/BVUpdInstaller", "installer/BVUpdMonitor", "Commands",
                                            "Manifest", "Manifest.sig"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Changed before it was zipped: the client refuses to unpack it.
        bvUPVPNTest::Package changed = original;
        changed.manifest = signedManifest;
        if (name == "Manifest") {
            changed.manifest += "extra|0|" + std::string(64, '0') + "\n";
            changed.signature = bvPKGTest::SignedPackage{{}, changed.version}.signatureText(
                bvUPVPNTest::packageKey(), signedManifest);
        } else if (name == "Manifest.sig") {
            changed.signature = bvPKGTest::SignedPackage{{}, "3.9.701"}.signatureText(bvUPVPNTest::packageKey(),
                                                                                     signedManifest);
            changed.signature.replace(0, changed.signature.find('\n'), "version " + changed.version);
        } else {
            changed.files[name] += "#";
        }
        fs::remove_all(unpackFolder);
        offerPackage(changed);
        bvUI::UpdateController refusing(&face.account, &face.cards, &face.icon, &face.menu, &face.banner);
        EXPECT_EQ("refused", checkAndUnpack(refusing));
        EXPECT_FALSE(fs::exists(unpackFolder / "update")) << "nothing unchecked is left";
    }

    // Changed after the client unpacked it: the helper's own check refuses it.
    offerPackage(original);
    bvUI::UpdateController controller(&face.account, &face.cards, &face.icon, &face.menu, &face.banner);
    fs::remove_all(unpackFolder);
    ASSERT_EQ("unpacked", checkAndUnpack(controller));
    const fs::path unpacked = unpackFolder / "update";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string bytes = bvTest::readFile(unpacked / name);
        std::string changed = bytes;
        changed[changed.size() - 2] = changed[changed.size() - 2] == '0' ? '1' : '0';
        bvTest::writeFile(unpacked / name, changed);
        bvFS::Path parameters;
        EXPECT_EQ("error", handOver(controller, parameters));
        bvTest::writeFile(unpacked / name, bytes);
    }
    QTest::qWait(300);
    EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
