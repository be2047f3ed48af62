#pragma once

#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

namespace bvTest {

// The command prefix that runs what follows in a mount namespace of its own in
// which every user may pass each of `folders` and the folders above it, at the
// same paths: a checkout in a home folder (0700) stays out of reach of the
// users a test runs programs as otherwise. Each folder others may not pass is
// covered there by a copy of itself (same owner, same mode plus others' search
// right) that holds only the next folder on the way, bound in place, or, for a
// folder asked for, all its entries: reads and writes reach the real files, and
// an owner or a write right a check looks at is the real one, while nothing
// else of a home folder is shown. Empty when everyone may pass them already:
// nothing changes then. The prefix runs as root; what follows drops to the user.
std::vector<std::string> reachableByAll(const std::vector<boost::filesystem::path>& folders);

// The same for this checkout's source and build trees: what a program of the
// build tree loads (its resources, its web engine module, the helper's data).
std::vector<std::string> checkoutReachableByAll();

// The command that makes this checkout reachable so in the mount namespace it
// runs in, for every process that namespace holds later (a private system a
// test keeps); empty when everyone may pass it already.
std::vector<std::string> checkoutMadeReachableHere();

}  // namespace bvTest
