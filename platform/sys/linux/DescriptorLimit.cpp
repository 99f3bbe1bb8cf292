#include "platform/sys/DescriptorLimit.h"

#include <sys/resource.h>
#include <sys/select.h>

void KeepDescriptorsWithinSelectRange() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == -1 || limit.rlim_cur <= FD_SETSIZE) return;
    // RLIM_INFINITY lies above FD_SETSIZE too; the hard limit stays, so nothing is lost for good.
    limit.rlim_cur = FD_SETSIZE;
    setrlimit(RLIMIT_NOFILE, &limit);
}
