#pragma once

#include <string>

#include <boost/filesystem/operations.hpp>

#include "tests/support/bvTestTempDir.h"

namespace bvTest {

// A folder that stands in for "/" when reading system files: tests place the
// files the readers look for (sysfs, procfs, /etc) under it.
class SystemTree
{
public:
    SystemTree() : m_dir("bvsystree") {}

    const boost::filesystem::path& root() const { return m_dir.path(); }

    // Writes `contents` to root/relative, making the folders on the way.
    void put(const std::string& relative, const std::string& contents) const
    {
        const boost::filesystem::path path = m_dir.path() / relative;
        boost::filesystem::create_directories(path.parent_path());
        writeFile(path, contents);
    }

    // A default route over `interface` with the given metric, in the kernel's format.
    static std::string defaultRoute(const std::string& interface, int metric)
    {
        return interface + "\t00000000\t0102A8C0\t0003\t0\t0\t" + std::to_string(metric) +
               "\t00000000\t0\t0\t0\n";
    }
    static std::string routeHeader()
    {
        return "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    }

private:
    TempDir m_dir;
};

}  // namespace bvTest
