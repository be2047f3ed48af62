#pragma once

#include <unistd.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "components/ipc/bvIPCMessageServer.h"
#include "tests/components/ipc/bvIPCTestSupport.h"
#include "tests/support/bvTestOwnGroup.h"
#include "tests/support/bvTestTempDir.h"

namespace bvIPCTest {

// A message server on a socket path of its own, run by an I/O thread; every
// signal it raises is recorded as "connected <id>", "disconnected <id>" or
// "message <id> <body>". Its clients run as the test's user: root is served
// whatever the group, a user's run through the group it runs in, as the
// built-in group is the system's, which the user need not be in.
class ServerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = (m_dir / "server.sock").string();
        m_io.call([this] {
            m_server = std::make_unique<bvIPC::MessageServer>(m_io.io());
            if (::geteuid() != 0)
                m_server->setAuthorisedGroup(bvTest::ownGroupName());
            m_server->sigClientConnected().connect(
                [this](bvIPC::MessageServer::ClientID id) { m_events.add("connected " + std::to_string(id)); });
            m_server->sigClientDisconnected().connect(
                [this](bvIPC::MessageServer::ClientID id) { m_events.add("disconnected " + std::to_string(id)); });
            m_server->sigMessageReceived().connect([this](bvIPC::MessageServer::ClientID id, const std::string& body) {
                m_events.add("message " + std::to_string(id) + " " + body);
            });
        });
    }

    void TearDown() override
    {
        m_io.call([this] { m_server.reset(); });
        m_io.stop();
    }

    void startLocal()
    {
        m_io.call([this] { m_server->startLocal(m_path); });
    }

    bvTest::TempDir m_dir{"bvipc"};
    IoThread m_io;
    Events m_events;
    std::unique_ptr<bvIPC::MessageServer> m_server;
    std::string m_path;
};

}  // namespace bvIPCTest
