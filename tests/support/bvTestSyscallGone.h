#pragma once

namespace bvTest {

// From now on, on the calling thread alone, the system call `number` fails with
// `error` without reaching the kernel, as on a kernel that predates it (ENOSYS):
// a seccomp filter answers for it. The rest of the process keeps it. False when
// the filter cannot be set.
bool failSyscallOnThisThread(long number, int error);

}  // namespace bvTest
