#pragma once

#include <ostream>
#include <string>

#include <boost/filesystem/path.hpp>

#include "application/bvAPPHelperLayout.h"

namespace bvAPP {

// What the install tool is asked for.
struct HelperInstallRequest
{
    boost::filesystem::path helperProgram;
    boost::filesystem::path helperData;
    boost::filesystem::path clientProgram;  // empty: none is recorded, an earlier record stays
    // A helper older than the installed one is refused: it would bring back
    // faults mended since.
    bool refuseOlderHelper = false;
};

// Settles what the tool installs when pkexec runs it for the user `pkexecUid`
// (PKEXEC_UID; null when not run through pkexec, or "0" for root, who keeps
// every option). For a user other than root: only below "/" for the group
// "brevanto", only the package's helper, install data and client (HelperPackage),
// at the paths fixed when the build was configured (taken where nothing was
// given; anything else given is refused), only when only root can change or
// swap them, and never a helper older than the installed one. What such a user
// names would otherwise become root's files, units, socket group or the program
// root's next update overwrites. False with the reason.
bool settleRequestFor(const char* pkexecUid, const HelperLayout& layout, HelperInstallRequest& request,
                      std::string& failure);

// The root side of installing the helper, run by the install tool: copies the
// helper program and its install data into the layout, root-owned and writable
// by root only; creates the socket group when it is missing; writes both units;
// and, on a system root where systemd runs, reloads systemd, enables the socket
// and (re)starts it so the client can connect at once. Below another root, or
// without systemd, it leaves systemd alone and says so on `report`. The client
// program the helper is installed for, when given, is recorded in its data
// folder if only root can change it and every folder above it (else it says
// why on `report` and records nothing); without one an earlier record stays.
// Every folder it uses is checked before the group is made or anything is
// written: an install root, or a folder on the way to one of its folders, that
// is not root's alone (root's and writable by no one else; a sticky folder of
// root's such as /tmp may be shared) or is a link is refused, and nothing is
// done. Everything is then made and written through descriptors opened from "/"
// without following a link.
// False with the reason when a step fails; what was done before stays.
bool installHelper(const HelperLayout& layout, const HelperInstallRequest& request, std::ostream& report,
                   std::string& failure);
inline bool installHelper(const HelperLayout& layout, const boost::filesystem::path& helperProgram,
                          const boost::filesystem::path& helperData, const boost::filesystem::path& clientProgram,
                          std::ostream& report, std::string& failure)
{
    return installHelper(layout, HelperInstallRequest{helperProgram, helperData, clientProgram}, report, failure);
}

}  // namespace bvAPP
