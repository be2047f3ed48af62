#pragma once

#include <ostream>
#include <string>

#include <boost/filesystem/path.hpp>

#include "application/bvAPPHelperLayout.h"

namespace bvAPP {

// Whether the tool, run through pkexec for the user `pkexecUid` (PKEXEC_UID;
// null when not run through pkexec), may install this. For a user other than
// root only the system root and the group "brevanto", from a helper program and
// install data that only root can change or swap: whatever such a user names
// must not become root's files, units or socket group. False with the reason.
bool mayInstallFor(const char* pkexecUid, const HelperLayout& layout, const boost::filesystem::path& helperProgram,
                   const boost::filesystem::path& helperData, std::string& failure);

// The root side of installing the helper, run by the install tool: copies the
// helper program and its install data into the layout, root-owned and writable
// by root only; creates the socket group when it is missing; writes both units;
// and, on a system root where systemd runs, reloads systemd, enables the socket
// and (re)starts it so the client can connect at once. Below another root, or
// without systemd, it leaves systemd alone and says so on `report`. The client
// program the helper is installed for, when given, is recorded in its data
// folder if only root can change it and every folder above it (else it says
// why on `report` and records nothing); without one an earlier record stays.
// Everything is made and written through descriptors opened from "/" without
// following a link: an install root, or a folder on the way to one of its
// folders, that is not root's alone (root's and writable by no one else; a
// sticky folder such as /tmp may be shared) is refused, and nothing is written
// through it.
// False with the reason when a step fails; what was done before stays.
bool installHelper(const HelperLayout& layout, const boost::filesystem::path& helperProgram,
                   const boost::filesystem::path& helperData, const boost::filesystem::path& clientProgram,
                   std::ostream& report, std::string& failure);

}  // namespace bvAPP
