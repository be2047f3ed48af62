#pragma once

#include <ostream>
#include <string>

#include <boost/filesystem/path.hpp>

#include "application/bvAPPHelperLayout.h"

namespace bvAPP {

// The root side of installing the helper, run by the install tool: copies the
// helper program and its install data into the layout, root-owned and writable
// by root only; creates the socket group when it is missing; writes both units;
// and, on a system root where systemd runs, reloads systemd, enables the socket
// and (re)starts it so the client can connect at once. Below another root, or
// without systemd, it leaves systemd alone and says so on `report`. The client
// program the helper is installed for, when given, is recorded in its data
// folder if only root can change it and every folder above it (else it says
// why on `report` and records nothing); without one an earlier record stays.
// False with the reason when a step fails; what was done before stays.
bool installHelper(const HelperLayout& layout, const boost::filesystem::path& helperProgram,
                   const boost::filesystem::path& helperData, const boost::filesystem::path& clientProgram,
                   std::ostream& report, std::string& failure);

}  // namespace bvAPP
