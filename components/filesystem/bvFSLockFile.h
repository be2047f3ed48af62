#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

namespace bvFS {

// Keeps one program instance per user: an exclusive, non-blocking flock on a
// file in a folder of the user's own, attempted once at construction and held for
// the object's life. The file is created (0600) when missing and never written;
// only the user's own regular file is locked. The system drops the lock when the
// holder ends, however it ends.
class LockFile
{
public:
    explicit LockFile(const std::string& path);

    // True when this object does not hold the lock.
    bool failed() const;
    // Why the lock is not held, for the user: "The application is already
    // running." when another holder has it, else a text naming the path and what
    // is wrong with it. Empty while the lock is held.
    const std::string& errorString() const;
    // Lets go of the file and makes a new attempt, as the constructor did: for
    // a holder that may have ended meanwhile.
    void retry();

    class Impl;

private:
    boost::shared_ptr<Impl> m_impl;
};

}  // namespace bvFS
