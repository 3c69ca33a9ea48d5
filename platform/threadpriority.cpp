#include "platform/threadpriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A nice value well below the window's, but not idle: the work must still end while other
// programs keep the processor busy.
constexpr int gentillesse = 10;

} // namespace

void prioritebasse() {
    // On Linux a thread's nice value is its own, set by its thread identifier.
    setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), gentillesse);
}
