#pragma once

namespace Platform {

// A write beyond the process's file-size limit (ulimit -f) kills it with SIGXFSZ unless the signal
// is ignored; ignored, the write fails with EFBIG and the caller reports it like a full disk. Every
// program that writes files calls this first in main.
void IgnoreFileSizeSignal();

} // namespace Platform
