#pragma once

#include <boost/filesystem/path.hpp>

namespace bvAPP {

// The helper as the client's install step ships it, at paths fixed when the
// build is configured: the helper program and its install data in a package
// folder beside the install tool, and the installed client. These are the only
// files the install tool takes when pkexec runs it for a user, so that user
// chooses nothing root installs or records.
struct HelperPackage
{
    static boost::filesystem::path helperProgram();
    static boost::filesystem::path helperData();
    static boost::filesystem::path installTool();
    static boost::filesystem::path client();
};

}  // namespace bvAPP
