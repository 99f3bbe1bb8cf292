#include "platform/sys/DescriptorLimit.h"

// Winsock's fd_set lists sockets rather than marking descriptor numbers, so any socket fits.
void KeepDescriptorsWithinSelectRange() {}
