#include "vpn/bvVPNPerformUpdateCommand.h"

#include <memory>

#include <boost/make_shared.hpp>
#include <boost/optional.hpp>
#include <boost/signals2/connection.hpp>

#include "components/io/bvIOBaseWriteInterface.h"
#include "components/io/bvIOReadContext.h"
#include "components/io/bvIOReadState.h"
#include "components/io/bvIOWriteContext.h"
#include "components/ipc/bvIPCPeerCredentials.h"
#include "components/ipc/bvIPCResponder.h"
#include "vpn/bvVPNConnectionStateNotificationCommand.h"
#include "vpn/bvVPNLogging.h"
#include "vpn/bvVPNLoopbackListener.h"
#include "vpn/bvVPNRequester.h"
#include "vpn/bvVPNService.h"
#include "vpn/bvVPNUpdateStager.h"

namespace bvVPN {

void PerformUpdateCommand::read(bvIO::ReadState& rs)
{
    m_binary = rs.context.readString();
    m_configFile = rs.context.readString();
    rs.context.nextExtension();
    m_monitorPort = rs.context.isValidExtension() ? rs.context.readInt() : 0;
}

void PerformUpdateCommand::write(bvIO::BaseWriteInterface& wi) const
{
    wi.context.writeString(m_binary);
    wi.context.writeString(m_configFile);
    wi.context.startExtension();  // closed by whoever ends the enclosing level
    wi.context.writeInt(m_monitorPort);
}

boost::filesystem::path PerformUpdateCommand::packageFolder() const
{
    const boost::filesystem::path binary(m_binary);
    const boost::filesystem::path installerFolder = binary.parent_path();
    if (binary.filename() != "BVUpdInstaller" || installerFolder.filename() != "installer")
        return boost::filesystem::path();
    return installerFolder.parent_path();
}

namespace {

const char* const kUpdateErrorText = "Update process Failed. Unable to start installer binary.";

// The client that asked hears of the failure, and only it; without one (a
// request performed in the helper itself) whoever listens to the service does.
void reportFailure(Service& service, const boost::optional<Requester>& requester,
                   UpdateRefusal refusal = UpdateRefusal::CouldNotStart)
{
    if (requester)
        requester->send(boost::make_shared<ConnectionStateNotificationCommand>(
            ConnectionStateNotificationCommand::UpdateError, refusal));
    else
        service.sigUpdateError()(kUpdateErrorText);
}

// Root's installer connects to the port it is told: only a loopback port the
// asking user's own program listens on is passed on, never another's service.
int monitorPortOf(int port, uid_t uid)
{
    if (port == 0) return 0;
    std::string reason;
    if (isOwnLoopbackListener(port, uid, reason)) return port;
    BV_LOG_WARN(getLogger(), "The installer is told no monitor port: " << port << " is refused, " << reason << ".");
    return 0;
}

}  // namespace

// Root never opens or reads what the client names: the stager has a child with
// the caller's rights read the package and judge it before anything is copied,
// off the I/O thread, and the service then checks the staged copy and starts its
// installer.
void PerformUpdateCommand::doPerform(bvIPC::Responder& responder)
{
    Service* service = responder.interfaces().getInterface<Service>();
    if (!service) return;
    UpdateStager* stager = responder.interfaces().getInterface<UpdateStager>();
    const bvIPC::PeerCredentials* caller = responder.interfaces().getInterface<bvIPC::PeerCredentials>();
    boost::optional<Requester> requester;
    if (const Requester* from = responder.interfaces().getInterface<Requester>()) requester = *from;
    if (!stager || !caller || !caller->known()) {
        BV_LOG_ERROR(getLogger(), "Refusing the update installer: the user who asked is not known.");
        reportFailure(*service, requester);
        return;
    }
    const boost::filesystem::path package = packageFolder();
    if (package.empty()) {
        BV_LOG_ERROR(getLogger(), "Refusing the update installer: it is not the installer of a package.");
        reportFailure(*service, requester);
        return;
    }
    const int asked = m_monitorPort;
    const uid_t uid = caller->uid;
    // What the installer's start said, kept for the answer.
    struct Outcome
    {
        bool failed = false;
        UpdateRefusal refusal = UpdateRefusal::CouldNotStart;
    };
    const auto outcome = std::make_shared<Outcome>();
    const UpdateStager::Acceptance acceptance = stager->stageAsync(
        *caller, package,
        [service, requester, outcome](bool staged, const UpdateStager::Staged& files, const std::string& reason) {
            if (!staged) {
                BV_LOG_ERROR(getLogger(), "Refusing the update installer: " << reason);
                reportFailure(*service, requester, files.refusal);
            } else if (outcome->failed) {
                reportFailure(*service, requester, outcome->refusal);
            }
        },
        // Nothing is staged over the package until its installer has started.
        [service, asked, uid, requester, outcome](const UpdateStager::Staged& files) {
            const int port = monitorPortOf(asked, uid);
            if (!requester) {
                service->performUpdate(files.package, port, uid);
                return;
            }
            // The service reports a failed start on this thread, before it returns.
            {
                const boost::signals2::scoped_connection watch = service->sigUpdateError().connect(
                    [outcome](const std::string&) { outcome->failed = true; });
                service->performUpdate(files.package, port, uid);
            }
            if (outcome->failed) outcome->refusal = service->lastUpdateRefusal();
        });
    switch (acceptance) {
    case UpdateStager::Acceptance::Accepted:
        break;
    case UpdateStager::Acceptance::Finishing:
        BV_LOG_ERROR(getLogger(), "Refusing the update installer: the helper is ending.");
        reportFailure(*service, requester);
        break;
    case UpdateStager::Acceptance::EarlierRequestHeld:
        BV_LOG_ERROR(getLogger(), "Refusing the update installer: an earlier request of this user is still under "
                                  "way, or the reader of its package has not ended.");
        reportFailure(*service, requester, UpdateRefusal::EarlierRequestHeld);
        break;
    }
}

}  // namespace bvVPN
